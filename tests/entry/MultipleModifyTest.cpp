/*
 * Checks the editor that changes several selected entries in one go. Select stores an entry and
 * adds it to the workspace's selection, and Run opens the editor on that selection, lets the test
 * work in it and closes it with OK. Afterwards the entries are read back and compared with the
 * records that Select returned, so a field that was changed by accident shows up too. A selection
 * of one type gets that type's editor, while a mixed one gets Dlg::MultipleModify.
 */
#include "EntryEditorFixture.h"
#include "res/ids/Commands.h"
#include "res/ids/WhoCat.h"

#include <QComboBox>

using namespace entry_editor;

namespace {

class MultipleModify : public EntryEditorFixture
{
protected:
    explicit MultipleModify(TestDatabase::Kind kind = TestDatabase::SingleUser) : EntryEditorFixture(kind) {}

    // The toggle adds the entry because a new id cannot be selected yet. The record is read back
    // from the database, so it carries its id and whatever was filled in on storing, and can be
    // compared as a whole later.
    EntryRecord Select(EntryType type, const TestDatabase::Fill& fill)
    {
        const EntryId id = book.Add(type, fill);
        workspace.Selection().ToggleEntryInSelection({.id = id, .type = type, .key = {}});
        return book.Read(id);
    }

    /// `act` works in the editor, which is then closed with OK.
    void Run(DlgId expected, const std::function<void(MNEntryModify&)>& act)
    {
        // The script comes first, since ModifySelection does not return until the dialog is
        // closed. The cast to a reference throws if another kind of dialog appears.
        script.ExpectDialog(expected, [&](QDialog& dialog) {
            act(dynamic_cast<MNEntryModify&>(dialog));
            Click(dialog, Ctl::Ok);
        });
        MNEntryModify::ModifySelection();
    }
};

// Networked, because the assignees and rights of entries matter only where there are several
// users.
class SharedMultipleModify : public MultipleModify
{
protected:
    SharedMultipleModify() : MultipleModify(TestDatabase::Networked) {}
};

TEST_F(MultipleModify, ChangesOnlyWhatDoesNotReadUnchanged)
{
    std::vector<EntryRecord> calls;
    // The two calls differ in date, time, length, status, direction and purging, so a value copied
    // from one to the other would be noticed.
    for (const int number : {1, 2}) {
        calls.push_back(Select(EntryType::PhoneCall, [number](EntryRecord& record) {
            record.date = {1995, 3, number, number * kMinutesPerHour};
            record.call = {"Ada", {}, number, number, number == 1};
            record.neverPurge = number == 1;
            record.notes.text = "Notes";
        }));
    }

    Run(Dlg::PhoneCallEditor, [](MNEntryModify& editor) {
        EXPECT_EQ(editor.windowTitle(), "Modify Phone Calls");
        for (const int id : {Date, Time, Length, CallStatus})
            EXPECT_EQ(editor.ControlText(id), "Unchanged");
        // The first word goes to the field that has the focus on opening. Typing "unchanged" into
        // Date, in small letters, takes that change back, so neither call is moved to today.
        TypeText("today\t");
        TypeInto(editor, Date, "unchanged");
        // The first item of the list is "Unchanged" here, which shifts the others by one: index 1
        // stands for status 0.
        editor.Control<QComboBox>(CallStatus).setCurrentIndex(1);
    });

    for (EntryRecord& call : calls) {
        // Changes the expected copy, not the stored call. Status is the one field that may differ
        // from before.
        call.call.status = 0;
        EXPECT_EQ(book.Read(call.id), call);
    }
    // The selection is emptied once its entries have been modified.
    EXPECT_EQ(workspace.Selection().Count(), 0);
}

// The length cannot be typed for several calls, but the timer can still supply one, and it starts
// switched off.
TEST_F(MultipleModify, TheTimerCanTimeOneLengthForEveryCall)
{
    const auto timed = [](EntryRecord& record) { record.call.minutes = 7; };
    const std::vector<EntryRecord> calls{Select(EntryType::PhoneCall, timed), Select(EntryType::PhoneCall, timed)};

    Run(Dlg::PhoneCallEditor, [this](MNEntryModify& editor) {
        EXPECT_FALSE(editor.Control(Length).isEnabled() || editor.Control(LengthLabel).isEnabled());
        for (const int id : {TimerLabel, TimerOn, TimerOff})
            EXPECT_TRUE(editor.Control(id).isEnabled()) << id;
        EXPECT_TRUE(editor.IsChecked(TimerOff));
        Click(editor, TimerOn);
        clock.Advance(std::chrono::minutes(3));
        // The manual clock moves without telling anyone; the tick makes the editor look at it.
        emit workspace.Events().Tick();
        EXPECT_NE(editor.ControlText(Length), "Unchanged");
    });

    for (const EntryRecord& call : calls)
        EXPECT_EQ(book.Read(call.id).call.minutes, 3);
}

TEST_F(MultipleModify, AddressesAreHelpedLikeANewOne)
{
    Select(EntryType::Address, [](EntryRecord&) {});
    Select(EntryType::Address, [](EntryRecord&) {});
    // The help shown is that of adding an address, although existing ones are being modified.
    Run(Dlg::AddressEditor, [](MNEntryModify&) { EXPECT_EQ(CurrentHelpContext(), HelpOf(Cmd::AddAddress)); });
}

// An offset is worked out for each entry from its own date and time, not once for the whole
// selection.
TEST_F(MultipleModify, OffsetsMoveEachEntryFromItsOwnDateAndLockedOnesAreCounted)
{
    const auto dated = [](EntryRecord& record) { record.date = {1995, 3, 1, 600}; };
    const EntryRecord call = Select(EntryType::PhoneCall, dated);
    // Holds the second call under an exclusive lock for as long as this variable lives, which has
    // to include the Run below.
    MNEntry held(book.Database());
    EXPECT_OK(held.Read(Select(EntryType::PhoneCall, dated).id, ReadParts::All, LockMode::Exclusive));

    Run(Dlg::PhoneCallEditor, [](MNEntryModify& editor) {
        TypeText("+3 d\t-30 m\t");
        Click(editor, Incoming);
    });

    // From March 1 at minute 600, three days and minus 30 minutes lead to March 4 at minute 570,
    // which is 9:30.
    EXPECT_EQ(book.Read(call.id).date, un_date_time(1995, 3, 4, 570));
    EXPECT_TRUE(book.Read(call.id).call.incoming);
    // The locked call is skipped and counted in one message, while the other one is still saved.
    EXPECT_THAT(workspace.calls, testing::Contains("FailureMsg Modify 1"));
}

TEST_F(MultipleModify, CancellingASecondChoiceOfCategoriesKeepsTheFirst)
{
    const WhoCatId friends = book.AddItem(WhoCatKind::PersonalCatName, "Friends");
    const auto filed = [&](EntryRecord& record) { record.categories = {friends}; };
    const EntryRecord address = Select(EntryType::Address, filed);
    const EntryRecord call = Select(EntryType::PhoneCall, filed);

    Run(Dlg::MultipleModify, [this](MNEntryModify& editor) {
        const auto ok = [](QDialog& dialog) { Click(dialog, Ctl::Ok); };
        // The button opens two dialogs in turn, first the question of how to apply the categories
        // and then the choice itself, so both are scripted before the click.
        script.ExpectDialog(Dlg::CategoriesQuestion, ok).ExpectDialog<MNDialog>(ok);
        Click(editor, Categories);
        EXPECT_EQ(editor.ControlText(CategoryText), "Changed");

        script.ExpectDialog(Dlg::CategoriesQuestion, [](QDialog& dialog) {
            Click(dialog, mult_question::Replace);
            Click(dialog, Ctl::Ok);
        });
        // Replace has already been confirmed when the choice is cancelled. The cancel must undo
        // that answer too, or both entries could lose the category they have.
        script.ExpectDialog<MNDialog>([](QDialog& dialog) { Click(dialog, Ctl::Cancel); });
        Click(editor, Categories);
    });

    // Both entries still have their category and are otherwise as they were.
    EXPECT_EQ(book.Read(address.id), address);
    EXPECT_EQ(book.Read(call.id), call);
}

TEST_F(SharedMultipleModify, AMixedSelectionOffersAssigneesAndRights)
{
    // Each entry starts with its owner as assignee, to show that the default answer of the
    // question adds people and keeps those already there.
    const auto assigned = [](EntryRecord& record) { record.assignees = {WhoOfUser(record.owner)}; };
    const WhoCatId helper = book.AddItem(WhoCatKind::PersonalWhoName, "Abe");
    const EntryRecord address = Select(EntryType::Address, assigned);
    const EntryRecord call = Select(EntryType::PhoneCall, assigned);

    Run(Dlg::MultipleModify, [this](MNEntryModify& editor) {
        EXPECT_EQ(editor.windowTitle(), "Modify Multiple Entries");
        script.ExpectDialog(Dlg::AssigneesQuestion, [](QDialog& dialog) { Click(dialog, Ctl::Ok); });
        // The blank marks the helper in the list and Enter accepts the dialog.
        script.ExpectDialog(Dlg::WhoCatAssignment, [](QDialog&) { TypeText(" \n"); });
        Click(editor, Assignees);
        EXPECT_EQ(editor.ControlText(AssigneeText), "Changed");

        script.ExpectDialog(Dlg::Rights, [](QDialog& dialog) { Click(dialog, Ctl::Cancel); });
        Click(editor, Rights);
        // Cancelling the rights leaves them marked as unchanged, so saving does not touch them.
        EXPECT_EQ(editor.ControlText(RightsText), "Unchanged");
    });

    // Taken by value, so that the helper can be added to the expected record before the
    // comparison.
    for (EntryRecord expected : {address, call}) {
        expected.assignees.Set(helper);
        EXPECT_EQ(book.Read(expected.id), expected);
    }
}

} // namespace
