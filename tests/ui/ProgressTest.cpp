/*
 * Checks the progress dialogs, the run of an operation over the selected entries, and the bar that
 * shows how far a task has come. A counting task stands in for real work and lets a simulated user
 * act in the middle of it. The selection tests use a test database and look afterwards at which
 * entries can still be read. In both, user input reaches the task between steps, so cancelling
 * takes effect at the next step and not within one.
 */
#include "rvdb/Entry.h"
#include "support/Input.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "support/RecordingWorkspace.h"
#include "support/TestDatabase.h"
#include "ui/progress/SelectThermoDialog.h"
#include "ui/progress/ThermoDialog.h"
#include "ui/progress/Thermometer.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>

#include <functional>

namespace {

/// Counts to ten, with the user acting during the third step. Its result is the number of steps done.
class CountingDialog : public MNThermoDialogBase
{
public:
    // The action is kept for later, since it may run only once the dialog is open and the task
    // under way.
    explicit CountingDialog(std::function<void(QDialog&)> userActs)
        : MNThermoDialogBase(HelpId{1}, nullptr), mUserActs(std::move(userActs))
    {
    }

    using MNThermoDialogBase::Thermometer;

protected:
    int RunTask() override
    {
        // Simulated keys need an active window to go to.
        Activate(*this);
        int done = 0;
        // Progress is reported before each step, never after the last one. An undisturbed run thus
        // reports 0 to 9 and ends with the bar at 90%, although ten steps are done.
        while (done < 10 && Feedback().ReportProgress(done, 10) == Status::Ok) {
            // The timer is set when done becomes 3, and the loop itself handles no events. The
            // action therefore runs within the next report, which shows 30% and then returns
            // something other than Ok, so the count stays at 3.
            if (++done == 3)
                QTimer::singleShot(0, this, [this] { mUserActs(*this); });
        }
        // Closing the window is merely a request while the task runs: hiding it at once would take
        // the dialog away from under RunTask.
        EXPECT_TRUE(isVisible()) << "only the task closes the dialog";
        return done;
    }

private:
    std::function<void(QDialog&)> mUserActs;
};

TEST(ProgressDialog, EveryWayOfCancellingStopsTheTask)
{
    // The last case is the control: an ordinary key must let the task reach 10.
    const std::pair<std::function<void(QDialog&)>, int> cases[] = {
        {[](QDialog&) { PressKey(Qt::Key_Escape); }, 3},
        {[](QDialog& dialog) { Click(dialog, Ctl::Cancel); }, 3},
        {[](QDialog& dialog) { dialog.close(); }, 3},
        {[](QDialog&) { PressKey(Qt::Key_A); }, 10},
    };
    for (const auto& [userActs, stepsDone] : cases) {
        ModalScript script;
        script.ExpectDialog(Dlg::Progress);
        CountingDialog dialog(userActs);
        EXPECT_EQ(dialog.Execute(), stepsDone);
        EXPECT_EQ(dialog.Thermometer().text(), stepsDone == 3 ? "30%" : "90%");
    }
}

// Runs operations over a selection in a database of its own, made anew for each test.
class SelectionProgress : public testing::Test
{
protected:
    EntryId AddSelected(const QString& name)
    {
        const EntryId id = book.AddAddress(name);
        workspace.Selection().AddEntries({id}, EntryType::Address);
        return id;
    }

    // The result is the number of entries for which the operation failed, so 0 means that none
    // did, even after a cancel.
    int Run(EntryOperation operation) { return MNSelectThermoDlg(entry, std::move(operation), nullptr).Run(); }

    // The database must come first, because the workspace and the entry are built on it and must
    // be destroyed before it.
    TestDatabase book;
    RecordingWorkspace workspace{book.Database()};
    MNEntry entry{book.Database()};
    ModalScript script;
};

// Of three entries the middle one is locked by another holder. One failure is counted, and the
// last entry must still have its turn.
TEST_F(SelectionProgress, CountsLockedEntriesAsFailuresAndGoesOn)
{
    AddSelected("Ash");
    MNEntry holder(book.Database());
    // If this lock were not obtained, Birch could be deleted too and the count of failures would
    // mean nothing.
    ASSERT_EQ(holder.Read(AddSelected("Birch"), ReadParts::All, LockMode::Exclusive), Status::Ok);
    const EntryId last = AddSelected("Cedar");

    script.ExpectDialog(Dlg::Progress);
    EXPECT_EQ(Run([&](MNEntry& each) {
                  EXPECT_EQ(PageOfF1(), "contents.md");
                  // The operation empties the selection while the run is going on. The run must
                  // not depend on it, or the entries after the first would be skipped.
                  workspace.Selection().ClearSelection();
                  return each.Delete();
              }),
              1);
    // Cedar can no longer be read, which proves that the run went on past the locked entry.
    EXPECT_NE(entry.Read(last), Status::Ok);
}

// No dialog is announced to the script, as a single entry is handled without one. The failed
// operation counts as 1 and must not leave the entry locked.
TEST_F(SelectionProgress, OneEntryNeedsNoDialogAndAFailureGivesItsLockBack)
{
    AddSelected("Ash");
    EXPECT_EQ(Run([](MNEntry&) { return Status::NoRights; }), 1);
    EXPECT_FALSE(entry.IsLocked());
}

TEST_F(SelectionProgress, ACancelStopsBeforeTheNextEntryAndIsNoFailure)
{
    AddSelected("Ash");
    const EntryId second = AddSelected("Birch");

    script.ExpectDialog(Dlg::Progress);
    EXPECT_EQ(Run([](MNEntry& each) {
                  // The close is requested during the first deletion but delivered after it, so
                  // Ash is deleted and Birch is never begun.
                  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
                  return each.Delete();
              }),
              0);
    EXPECT_EQ(entry.Read(second), Status::Ok);
}

TEST(Thermometer, BearsAnyCounts)
{
    // A total of zero gives 0 instead of a division by zero, and counts outside the range are held
    // to 0 and 100. The last pair exceeds 32 bits, so the calculation has to be done in 64.
    const std::tuple<std::int64_t, std::int64_t, int> cases[] = {
        {0, 0, 0}, {5, 0, 0}, {-1, 10, 0}, {11, 10, 100}, {3'000'000'000, 4'000'000'000, 75}};
    MNThermometerControl thermometer;
    for (const auto& [done, total, percent] : cases) {
        thermometer.SetProgress(done, total);
        EXPECT_EQ(thermometer.value(), percent);
    }
}

TEST(Thermometer, ScreenReadersHearThePercentageAndTheTextShownInItsPlace)
{
    MNThermometerControl thermometer;
    thermometer.SetProgress(3, 4);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(&thermometer);
    EXPECT_EQ(bar->role(), QAccessible::ProgressBar);
    EXPECT_EQ(bar->valueInterface()->currentValue(), 75);
    EXPECT_EQ(bar->text(QAccessible::Description), "");

    // The text replaces the percentage on the bar, so it has to be passed on as the description,
    // while the value remains a number.
    thermometer.SetText("Reading the index");
    EXPECT_EQ(bar->text(QAccessible::Description), "Reading the index");
    bar->valueInterface()->setCurrentValue(10);
    EXPECT_EQ(thermometer.value(), 75) << "only the task moves it";
}

} // namespace
