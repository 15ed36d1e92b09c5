/*
 * Checks the commands that work on selected entries: which are enabled, what they ask, and what
 * they leave in the database and in the selection. Fake views stand in for the real ones, so a
 * test can see which calls reach the current view and can choose how saving its note turns out.
 * Entries held under an exclusive lock by a second object play the part of entries in use
 * elsewhere.
 */
#include "FakeWindows.h"
#include "res/ids/Progress.h"
#include "res/ids/Recurrence.h"
#include "res/ids/Shell.h"
#include "rvdb/Entry.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using EntryCommandsTest = FrameTest;

TEST_F(EntryCommandsTest, TheSelectionDecidesWhatIsGreyed)
{
    Start();
    const EntryId call = Add(EntryType::PhoneCall, {});
    const EntryId address = AddAddress("Quill");
    EXPECT_FALSE(IsEnabled(Cmd::DeleteEntry));

    Select({call});
    EXPECT_EQ(StatusField(MNStatusBar::Selection), "1 Entry Selected");
    EXPECT_TRUE(IsEnabled(Cmd::DuplicateEntry) && IsEnabled(Cmd::Copy));
    EXPECT_FALSE(IsEnabled(Cmd::FinishEntry));

    // Two entries are too many for Duplicate and Copy, which must both be greyed. Finish becomes
    // available through the address, although the phone call alone did not allow it.
    Select({call, address});
    EXPECT_EQ(StatusField(MNStatusBar::Selection), "2 Entries Selected");
    EXPECT_FALSE(IsEnabled(Cmd::DuplicateEntry) || IsEnabled(Cmd::Copy));
    EXPECT_TRUE(IsEnabled(Cmd::FinishEntry));
}

TEST_F(EntryCommandsTest, DeleteAsksFirstAndCountsTheEntriesInUse)
{
    Start();
    const EntryId held = AddAddress("Held");
    Select({AddAddress("One"), held, AddAddress("Two")});
    script.ExpectMessage("Are you sure you want to Delete 3 entries from the database?", Answer::No);
    PressKey(Qt::Key_Delete);
    EXPECT_EQ(CountOf(EntryType::Address), 3);

    // The lock belongs to this object and lasts while it lives, so the delete below removes two of
    // the three entries and reports one.
    MNEntry holder(Database());
    EXPECT_OK(holder.Read(held, ReadParts::All, LockMode::Exclusive));
    script.ExpectMessage(Str::AreYouSure, Answer::Yes)
        .ExpectDialog(Dlg::Progress)
        .ExpectMessage("Unable to Delete 1 entry(s) - entry in use.");
    PressKey(Qt::Key_Delete);
    EXPECT_EQ(Database().EntriesOfType(EntryType::Address), MNEntrySet{held});
    // The spared entry is still in the database but no longer selected.
    EXPECT_EQ(StatusField(MNStatusBar::Selection), "");
    EXPECT_EQ(View().calls.last(), "Refresh");
}

TEST_F(EntryCommandsTest, AnEntrySparedInTheOccurrenceQuestionIsNoFailure)
{
    Start();
    // A recurring entry raises the question which occurrences to delete. Rejecting it keeps the
    // entry, and this must not be counted as a failure.
    Select({AddAddress("Daily", [](EntryRecord& record) {
        record.date = {2031, 5, 6};
        record.recurrence = {.pattern = RecurrencePattern::Daily, .start = record.date};
    })});
    script.ExpectMessage(Str::AreYouSure, Answer::Yes).ExpectDialog(Dlg::WhichOccurrences, [](QDialog& box) {
        box.reject();
    });
    Run(Cmd::DeleteEntry);
    EXPECT_TRUE(script.IsDone()) << "no message about an entry in use";
    EXPECT_EQ(CountOf(EntryType::Address), 1);
}

TEST_F(EntryCommandsTest, ALongDeleteSparesOnlyTheHeldEntryAndTellsTheViewsInBatches)
{
    Start();
    std::vector<EntryRecord> records(3000, Database().NewRecord(EntryType::Address));
    EXPECT_OK(Database().AddEntries(records));
    app->Selection().AddEntries(Database().EntriesOfType(EntryType::Address), EntryType::Address);
    MNEntry holder(Database());
    // Holds an entry deep inside the run, so the delete has to carry on past a failure.
    EXPECT_OK(holder.Read(records[2500].id, ReadParts::All, LockMode::Exclusive));

    script.ExpectMessage(Str::AreYouSure, Answer::Yes).ExpectDialog(Dlg::Progress).ExpectMessage("Unable to Delete 1 ");
    Run(Cmd::DeleteEntry);
    EXPECT_EQ(Database().EntriesOfType(EntryType::Address), MNEntrySet{holder.Id()});
    // One call per entry would make about 3000; fewer than 1500 shows that views are told about
    // entries in groups.
    EXPECT_LT(View().calls.count("DetermineRefreshStatus"), std::ssize(records) / 2);
}

TEST_F(EntryCommandsTest, ANoteThatIsOnlyShownIsNoObstacleButOneThatCannotBeSavedIs)
{
    Start();
    Select({AddAddress("Quill")});
    // Reported stops the command before it changes anything, so there is still one address.
    // NotReady, set further down, lets it go ahead.
    View().noteStatus = Status::Reported;
    Run(Cmd::DuplicateEntry);
    EXPECT_EQ(CountOf(EntryType::Address), 1);

    View().noteStatus = Status::NotReady;
    Run(Cmd::DuplicateEntry);
    EXPECT_EQ(CountOf(EntryType::Address), 2);
    script.ExpectMessage("Are you sure you want to Delete 1 entry from the database?", Answer::Yes);
    Run(Cmd::DeleteEntry);
    // The duplicate has the same last name, so Quill is expected whichever of the two was deleted.
    EXPECT_EQ(Read(Database().EntriesOfType(EntryType::Address).Next()).address.last, "Quill");
    EXPECT_EQ(CountOf(EntryType::Address), 1);
}

TEST_F(EntryCommandsTest, CopyAndFinish)
{
    Start();
    const EntryId id = AddAddress("Quill", [](EntryRecord& record) { record.date = {2031, 5, 6}; });
    Select({id});
    PressKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("Quill"));

    script.ExpectMessage("Are you sure you want to Finish 1 entry?", Answer::Yes);
    Run(Cmd::FinishEntry);
    // Finishing an entry keeps it and clears its date.
    EXPECT_FALSE(Read(id).date.HasDate());
}

} // namespace
