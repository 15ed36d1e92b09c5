/*
 * Drives the dialogs that assign categories, assignees, recipients and rights to an entry, and
 * checks what ends up in the record. A test first queues handlers with the script and then opens a
 * dialog, which runs modally; when a handler's click opens another dialog or a message, a later
 * expectation in the queue answers it. The rules for rights are tested directly on RightsChoice
 * and also through the dialogs, after which a separate login as Bob tells what he may do.
 */
#include "search/whocat/Assignment.h"

#include "SearchTest.h"
#include "rvdb/Entry.h"
#include "search/RightsDialog.h"

using namespace whocat;
using namespace entry_rights;

namespace {

// Makes a handler that clicks the named rows and confirms. A click flips a row, so a name that is
// already selected gets deselected. The names are captured by value because the handler runs
// later, when the caller's temporary list is gone.
auto Toggling(const QStringList& sharedNames)
{
    return [sharedNames](QDialog& dialog) {
        for (const QString& name : sharedNames)
            ClickRow(dialog, SharedList, name);
        Ok(dialog);
    };
}

TEST_F(SearchTest, AnItemAddedWhileAssigningIsSelectedAndOutlivesCancel)
{
    EntryRecord record = book->NewRecord(EntryType::Address);
    record.categories = {AddCategory("Work")};
    const EntryRecord before = record;

    script.ExpectDialog(Dlg::WhoCatAssignment, [](QDialog& dialog) {
        Click(dialog, Add);
        // Golf comes back from the nested dialog already selected, next to the Work that the
        // record had.
        EXPECT_THAT(MarkedRowsOf(dialog, PersonalList), ElementsAre(">Golf", ">Work"));
        Cancel(dialog);
    });
    script.ExpectDialog(Dlg::AddModWhoCat, [](QDialog&) { TypeText("Golf\n"); });
    // Cancel restores the record's selection, but Golf stays in the database and is listed again
    // by the next dialog.
    EXPECT_FALSE(RunWhocatAssignmentDialog(nullptr, WhoCatSort::Category, record));
    EXPECT_TRUE(record == before);

    // The keys work the list from its first row: a space selects Golf, w moves to Work, a space
    // deselects it, and Enter confirms. Only Golf is left in the record.
    script.ExpectDialog(Dlg::WhoCatAssignment, [](QDialog&) { TypeText(" w \n"); });
    EXPECT_TRUE(RunWhocatAssignmentDialog(nullptr, WhoCatSort::Category, record));
    EXPECT_THAT(Lists().Names(record.categories, record.owner), ElementsAre("Golf"));
}

TEST_F(NetworkedSearchTest, AnotherUsersPersonalItemsAreNeitherShownNorLost)
{
    const WhoCatId secret = AddCategory("Secret");
    const WhoCatId clients = book.AddItem(WhoCatKind::SharedCatName, "Clients");
    EntryRecord record = book.Read(AddFiled("Green", {secret}));

    // From here to the end of the test the dialogs see Bob's session, while Secret is a personal
    // category of Ann's.
    const AsUser bob(book, "Bob");
    script.ExpectDialog(Dlg::WhoCatAssignment, [](QDialog& dialog) {
        EXPECT_FALSE(ControlOf(dialog, PersonalList).isVisible());
        Click(dialog, Add);
        Toggling({"Clients"})(dialog);
    });
    script.ExpectMessage(Str::NoRightsForItem);
    RunWhocatAssignmentDialog(nullptr, WhoCatSort::Category, record);
    // Bob's choice is added to the set without dropping the category that he was not shown.
    EXPECT_EQ(record.categories, (WhoCatSet{secret, clients}));

    script.ExpectDialog(Dlg::WhoCatAssignment, [](QDialog& dialog) {
        ClickRow(dialog, SharedList, "Clients");
        // The click has no effect in a read-only dialog, so Clients is still selected.
        EXPECT_THAT(MarkedRowsOf(dialog, SharedList), ElementsAre(">Clients"));
        for (const int id : std::initializer_list<int>{Ctl::Ok, All, None, Add})
            EXPECT_FALSE(IsEnabled(dialog, id)) << id;
        Cancel(dialog);
    });
    RunWhocatAssignmentDialog(nullptr, WhoCatSort::Category, record, true);
}

TEST_F(NetworkedSearchTest, AnEntryNeedsAnAssignee)
{
    SetChange change{SetChange::Mode::Deselect, {}};
    script.ExpectDialog(Dlg::WhoCatAssignment, [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Remove Assignees");
        // Nobody is selected yet, and OK stays disabled until the click on Bob; the handler's own
        // Ok depends on that.
        EXPECT_FALSE(IsEnabled(dialog, Ctl::Ok));
        EXPECT_FALSE(IsEnabled(dialog, ShowSelection));
        Toggling({"Bob"})(dialog);
    });
    RunWhocatAssignmentDialog(nullptr, WhoCatSort::Assignee, change);
    EXPECT_EQ(change.items, WhoCatSet{Who("Bob")});
}

TEST_F(NetworkedSearchTest, ASentMessageKeepsItsRecipients)
{
    MNEntry entry(book.Database());
    const EntryId id = book.Add(EntryType::Message, [&](EntryRecord& record) { record.mailTo = {Who("Bob")}; });
    ASSERT_EQ(entry.Read(id), Status::Ok);
    // The copy kept here is the message as stored; the dialog then changes the record in memory.
    entry.KeepOriginal();

    script.ExpectDialog(Dlg::WhoCatAssignment, [](QDialog& dialog) {
        EXPECT_FALSE(MarkedRowsOf(dialog, SharedList).contains("Ann"));
        // Bob is selected as a recipient, so this click takes him off. The change is refused with
        // a message and he stays in mailTo.
        Toggling({"Bob"})(dialog);
    });
    script.ExpectMessage(Str::MessageAlreadySent);
    RunMailToAssignmentDialog(nullptr, entry);
    EXPECT_EQ(entry.Record().mailTo, WhoCatSet{Who("Bob")});
}

TEST(RightsChoice, WhoeverMayModifyMayView)
{
    using enum Audience;
    constexpr WhoCatId kOwner = WhoOfUser(2), kBob = WhoOfUser(3), kDan = WhoOfUser(4);
    const auto only = [](const WhoCatSet& items) { return SetChange{SetChange::Mode::Replace, items}; };
    // Applies the given steps to default rights and returns what gets stored. In the expected
    // values the first pair is for viewing, the second for modifying.
    const auto after = [](const std::function<void(RightsChoice&)>& choose, UserNumber owner = 2) {
        EntryRights rights;
        RightsChoice choice(rights);
        choose(choice);
        choice.StoreIn(rights, owner);
        return rights;
    };

    // Letting everyone modify opens viewing to everyone too. The owner is listed for modifying
    // even then, while the list for viewing is empty.
    EXPECT_EQ(after([](RightsChoice& choice) { choice.ChooseModify(RightState::Everyone); }),
              (EntryRights{{Everyone, {}}, {Everyone, {kOwner}}}));
    // Narrowing works the other way round: once viewing is private, Bob loses the right to modify
    // as well.
    EXPECT_EQ(after([&](RightsChoice& choice) {
                  choice.ShareModify(only({kBob}));
                  choice.ChooseView(RightState::Private);
              }),
              (EntryRights{{Private, {kOwner}}, {Private, {kOwner}}}));
    // Everyone can already view, so sharing the right to modify with Bob leaves viewing alone.
    EXPECT_EQ(after([&](RightsChoice& choice) {
                  choice.ChooseView(RightState::Everyone);
                  choice.ShareModify(only({kBob}));
              }),
              (EntryRights{{Everyone, {}}, {Listed, {kOwner, kBob}}}));
    // Whether Bob could modify by name or as part of everyone, he loses that when viewing is
    // limited to Dan.
    for (const bool wasEveryone : {false, true}) {
        EXPECT_EQ(after([&](RightsChoice& choice) {
                      choice.ShareModify(only({kBob, kDan}));
                      if (wasEveryone)
                          choice.ChooseModify(RightState::Everyone);
                      choice.ShareView(only({kDan}));
                  }),
                  (EntryRights{{Listed, {kOwner, kDan}}, {Listed, {kOwner, kDan}}}));
    }
    // With no member as owner, nobody is added to the list and Bob stands alone in it.
    EXPECT_EQ(after([&](RightsChoice& choice) { choice.ShareModify(only({kBob})); }, kNonMember),
              (EntryRights{{Listed, {kBob}}, {Listed, {kBob}}}));
}

class RightsTest : public NetworkedSearchTest
{
protected:
    // Asks through a fresh login, so it sees stored rights and not those of an open dialog. A
    // failed read counts as no. The session is declared before the entry that uses it, and so
    // outlives it.
    bool BobMay(bool (MNEntry::*right)() const)
    {
        const auto bob = book.Login("Bob");
        MNEntry entry(*bob);
        return entry.Read(id) == Status::Ok && (entry.*right)();
    }

    // The base class has already built the database when this initializer runs. Default rights
    // keep the entry private.
    EntryId id = book.AddAddress("Green", {}, [](EntryRecord& record) { record.rights = {}; });
};

TEST_F(RightsTest, SharingAnEntryLetsTheOtherUserIn)
{
    book.AddItem(WhoCatKind::SharedWhoName, "Temp");
    script.ExpectDialog(Dlg::Rights, [](QDialog& dialog) {
        ClickRow(dialog, ViewList, "Shared...");
        // The first assignment dialog was cancelled, so the choice falls back to Private; the
        // second click opens another.
        EXPECT_THAT(MarkedRowsOf(dialog, ViewList), ElementsAre(">Private", "Shared...", "Everyone"));
        ClickRow(dialog, ViewList, "Shared...");
        ClickRow(dialog, ModifyList, "Shared...");
        Ok(dialog);
    });
    // Assignment dialogs are answered in this order: the cancelled one and the repeated one for
    // viewing, then the one for modifying below.
    script.ExpectDialog(Dlg::WhoCatAssignment, Cancel).ExpectDialog(Dlg::WhoCatAssignment, Toggling({"Bob"}));
    script.ExpectDialog(Dlg::WhoCatAssignment, [](QDialog& dialog) {
        EXPECT_FALSE(MarkedRowsOf(dialog, SharedList).contains("Temp"));
        // Takes over Bob, the only viewer chosen, without a click on his row.
        Click(dialog, IncludeViewers);
        Ok(dialog);
    });
    EXPECT_FALSE(BobMay(&MNEntry::CanView));
    book.Modify(id, [](EntryRecord& record) { MNRightsDialog(nullptr, record, false).Execute(); });
    EXPECT_TRUE(BobMay(&MNEntry::CanModify));
    EXPECT_FALSE(BobMay(&MNEntry::CanDelete));

    EntryRecord record = book.Read(id);
    const AsUser bob(book, "Bob");
    script.ExpectDialog(Dlg::Rights, [](QDialog& dialog) {
        EXPECT_THAT(MarkedRowsOf(dialog, ModifyList), ElementsAre(">Shared..."));
        EXPECT_FALSE(IsEnabled(dialog, Ctl::Ok) || IsEnabled(dialog, MayDelete));
        // Even read-only, a click on the shared row opens the list of names, where OK is disabled
        // again.
        ClickRow(dialog, ModifyList, "Shared...");
        Cancel(dialog);
    });
    script.ExpectDialog(Dlg::WhoCatAssignment, [](QDialog& dialog) {
        EXPECT_TRUE(MarkedRowsOf(dialog, SharedList).contains(">Bob"));
        EXPECT_FALSE(IsEnabled(dialog, Ctl::Ok));
        Cancel(dialog);
    });
    MNRightsDialog(nullptr, record, true).Execute();
}

TEST_F(RightsTest, SeveralEntriesChangeOnlyAsConfirmed)
{
    EntryTemplate changes;
    script.ExpectDialog(Dlg::Rights, Ok);
    MNRightsDialog(nullptr, changes).Execute();
    // An untouched dialog leaves the three parts unset, so applying the template would change none
    // of them.
    EXPECT_FALSE(changes.view || changes.modify || changes.modifiersMayDelete.has_value());

    // The second visit would take the right away again, but is cancelled.
    for (const auto& [answer, end] : {std::pair(mult_question::Select, &Ok), {mult_question::Deselect, &Cancel}}) {
        script.ExpectDialog(Dlg::Rights, [end = end](QDialog& dialog) {
            ClickRow(dialog, ViewList, "Shared...");
            end(dialog);
        });
        script.ExpectDialog(Dlg::AssigneesQuestion, [answer = answer](QDialog& dialog) {
            Click(dialog, answer);
            Ok(dialog);
        });
        script.ExpectDialog(Dlg::WhoCatAssignment, Toggling({"Bob"}));
        MNRightsDialog(nullptr, changes).Execute();
    }

    MNEntry entry(book.Database());
    // The entry is read under an exclusive lock before the template is applied to it.
    ASSERT_EQ(entry.Read(id, ReadParts::All, LockMode::Exclusive), Status::Ok);
    ASSERT_EQ(entry.ApplyTemplate(changes), Status::Ok);
    EXPECT_TRUE(BobMay(&MNEntry::CanView));
    // Sharing the view does not bring the right to modify with it.
    EXPECT_FALSE(BobMay(&MNEntry::CanModify));
}

TEST_F(RightsTest, EachSharingOfSeveralEntriesStartsWithNobody)
{
    EntryTemplate changes;
    script.ExpectDialog(Dlg::Rights, [](QDialog& dialog) {
        ClickRow(dialog, ModifyList, "Shared...");
        ClickRow(dialog, ModifyList, "Shared...");
        Ok(dialog);
    });
    for (int visit = 0; visit < 2; ++visit) {
        script.ExpectDialog(Dlg::AssigneesQuestion, Ok);
        script.ExpectDialog(Dlg::WhoCatAssignment, [](QDialog& dialog) {
            // A second visit that started from the first one's choice would show Bob selected, and
            // the click would remove him. He must be unmarked both times for the final set to hold
            // him.
            EXPECT_FALSE(MarkedRowsOf(dialog, SharedList).contains(">Bob"));
            Toggling({"Bob"})(dialog);
        });
    }
    MNRightsDialog(nullptr, changes).Execute();
    ASSERT_TRUE(changes.modify);
    EXPECT_EQ(changes.modify->listed.items, WhoCatSet{Who("Bob")});
}

} // namespace
