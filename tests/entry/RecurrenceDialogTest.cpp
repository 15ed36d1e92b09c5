/*
 * Checks the dialog that edits a recurrence rule and the one that asks which occurrences are
 * meant. Edit runs the rule dialog on the rule member, performs the test's steps and presses OK if
 * the dialog is still open. The rule lives on between calls, so a test can edit it, turn it into
 * bytes and back, and open it again. The dialog's lists drop down by themselves and take the
 * focus, which is why the helpers close them before anything else is typed. Expected dates count
 * from a fixed Wednesday.
 */
#include "entry/recurrence/RecurrenceDialog.h"

#include "entry/recurrence/OccurrenceDialog.h"
#include "res/ids/Recurrence.h"
#include "rvdb/Entry.h"
#include "rvos/Clock.h"
#include "support/Desktop.h"
#include "support/Input.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "support/RecordingWorkspace.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QComboBox>

#include <gtest/gtest.h>

namespace {

using enum RecurrencePattern;
using Steps = std::function<void(MNDialog&)>;
namespace ids = recurring_rule;

// July 19, 1995, at minute 600 of the day, which is ten o'clock.
constexpr un_date_time kWednesday{1995, 7, 19, 600};
// The ids of the weekday buttons follow one another from Sunday.
constexpr int kMonday = ids::Sunday + 1, kFriday = ids::Sunday + 5;

// Without a window manager, a dropped list does not give the focus back by itself.
void CloseLists(QDialog& dialog)
{
    // Closes one list at a time and settles in between, because another list may open as the first
    // one goes. The dialog must then be made active again, or later keys would go nowhere.
    for (Settle(); QWidget* list = QApplication::activePopupWidget(); Settle())
        list->close();
    QApplication::setActiveWindow(&dialog);
}

void Choose(MNDialog& dialog, int id, const QString& item)
{
    dialog.SetControlText(id, item);
    // Fails when the list has no such item. The assertion leaves only this function, so the
    // calling test runs on.
    ASSERT_EQ(dialog.ControlText(id), item);
}

/// Chooses in the interval list, and leaves it.
void ChoosePattern(MNDialog& dialog, const QString& name)
{
    dialog.FocusControl(ids::Interval);
    Choose(dialog, ids::Interval, name);
    // Choosing a pattern does not yet change the controls below it; that happens when the focus
    // leaves the list. Steps that use those controls have to come after this.
    dialog.FocusControl(Ctl::Ok);
    CloseLists(dialog);
}

int FocusedId()
{
    return QApplication::focusWidget() ? ControlId(*QApplication::focusWidget()) : Ctl::None;
}

class RecurrenceDialog : public testing::Test
{
protected:
    /// Presses OK after the steps, unless they have ended the dialog.
    int Edit(const Steps& steps, EntryType type = EntryType::Address)
    {
        script.ExpectDialog(Dlg::RecurringRule, [&](QDialog& dialog) {
            // A new rule opens with its list dropped, which would swallow the keys of the steps.
            CloseLists(dialog);
            steps(static_cast<MNDialog&>(dialog));
            // Steps that cancel or clear have closed the dialog already, and there is no OK left
            // to press.
            if (dialog.isVisible())
                Click(dialog, Ctl::Ok);
        });
        // Execute blocks until the dialog is closed, so the script has to be set up before it. The
        // rule is changed in place, and the button is returned.
        return MNCyclicalInput(rule, type, nullptr).Execute();
    }

    ManualClock clock{kWednesday};
    TestDatabase book;
    RecordingWorkspace workspace{book.Database()};
    SoundRecorder sounds;
    ModalScript script;
    RecurrenceRule rule;
};

TEST_F(RecurrenceDialog, EachPatternRecursWhenItWasToldToAndReopensUnchanged)
{
    // Copies its arguments, since the returned steps run long after this call has ended.
    const auto type = [](int id, const char* text) -> Steps { return [=](MNDialog& d) { TypeInto(d, id, text); }; };
    const auto on = [](const char* occurrence, int weekday, const char* month = nullptr) -> Steps {
        return [=](MNDialog& d) {
            Choose(d, ids::Occurrence, occurrence);
            d.SetChecked(weekday);
            if (month)
                Choose(d, ids::Month, month);
        };
    };
    const auto fridays = [](int week) -> Steps {
        return [=](MNDialog& d) {
            d.SetChecked(kFriday);
            d.SetChecked(week);
        };
    };
    // Counting includes the day itself, so Daily gives July 19. July 5 has passed, so day 5 moves
    // to August, while day 45 is held to the end of the month, July 31. In a quarter, day 45 is a
    // real day: 31 in July and 14 more make August 14. The quarter's Fridays number 4 in July and
    // 4 in August, so the 12th is September 22 and the last is the 29th.
    const std::tuple<const char*, Steps, QDate> cases[] = {
        {"Daily", [](MNDialog&) {}, {1995, 7, 19}},
        {"Weekly", [](MNDialog& d) { d.SetChecked(kMonday); }, {1995, 7, 24}},
        {"Bi-Weekly", fridays(ids::ThisWeek), {1995, 7, 21}},
        {"Bi-Weekly", fridays(ids::NextWeek), {1995, 7, 28}},
        {"Monthly/Date", type(ids::Day, "5"), {1995, 8, 5}},
        {"Monthly/Date", type(ids::Day, "45"), {1995, 7, 31}},
        {"Monthly/Weekday", on("2nd", kMonday), {1995, 8, 14}},
        {"Quarterly/Date", type(ids::Day, "45"), {1995, 8, 14}},
        {"Quarterly/Date", type(ids::Day, "last"), {1995, 9, 30}},
        {"Quarterly/Wkday", on("12th", kFriday), {1995, 9, 22}},
        {"Quarterly/Wkday", on("Last", kFriday), {1995, 9, 29}},
        {"Yearly/Date", type(ids::YearlyDate, "feb 29 1996"), {1996, 2, 29}},
        {"Yearly/Weekday", on("Last", kFriday, "Nov"), {1995, 11, 24}},
    };
    for (const auto& [interval, steps, next] : cases) {
        SCOPED_TRACE(interval);
        rule = {};
        // The two names are copied explicitly because not every compiler lets a lambda capture a
        // structured binding by itself.
        Edit([&, interval = interval, steps = steps](MNDialog& dialog) {
            ChoosePattern(dialog, interval);
            steps(dialog);
        });
        // A rule without a next occurrence yields an empty date and fails the comparison, where
        // value() would throw.
        EXPECT_EQ(rule.NextOccurrence(kWednesday, book->Calendar()).value_or(un_date_time()).ToQDate(), next);

        const QByteArray stored = rule.ToBytes();
        rule = RecurrenceRule::FromBytes(stored);
        // Opening the rule and pressing OK must give the same bytes, so whatever the dialog writes
        // it also has to load.
        EXPECT_EQ(Edit([](MNDialog&) {}), Ctl::Ok);
        EXPECT_EQ(rule.ToBytes(), stored);
    }
}

TEST_F(RecurrenceDialog, ANewRuleIsEnteredWithTheKeyboardAlone)
{
    // Uses the script directly instead of Edit, which would close the dropped list and press OK
    // itself.
    script.ExpectDialog(Dlg::RecurringRule, [](QDialog& dialog) {
        Settle();
        ASSERT_TRUE(QApplication::activePopupWidget());
        // The dates stay hidden until a pattern has been chosen.
        EXPECT_FALSE(ControlOf(dialog, ids::Start).isVisible());
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
            QTest::keyClick(QApplication::activePopupWidget()->focusWidget(), key);
        CloseLists(dialog);
        // The focus is on the day by now. One letter is enough for "Last", and Enter accepts the
        // dialog.
        TypeText("L\n");
    });
    EXPECT_EQ(MNCyclicalInput(rule, EntryType::Address, nullptr).Execute(), Ctl::Ok);
    EXPECT_EQ(rule.pattern, MonthlyDate);
    // No start was typed, so the rule starts at the current time of the clock.
    EXPECT_EQ(rule.start, kWednesday);

    Edit([](MNDialog& dialog) { EXPECT_EQ(dialog.ControlText(ids::Day), "Last"); });
}

TEST_F(RecurrenceDialog, BadInputKeepsItOpenAndCancelChangesNothing)
{
    const auto expectRefusal = [](MNDialog& dialog) {
        Click(dialog, Ctl::Ok);
        EXPECT_TRUE(dialog.isVisible());
    };
    Edit(
        [&](MNDialog& dialog) {
            TypeInto(dialog, ids::Start, "soon\t");
            // The field takes the focus back after the tab has moved it on, so the result can be
            // seen only once events have settled.
            Settle();
            EXPECT_TRUE(dialog.Control(ids::Start).hasFocus());

            TypeInto(dialog, ids::Start, "mar 10 1996");
            TypeInto(dialog, ids::End, "mar 1 1996");
            // An end before the start is refused with a message, and the focus goes to the end as
            // the field to correct.
            script.ExpectMessage(Str::EndMustFollowStart);
            expectRefusal(dialog);
            EXPECT_TRUE(dialog.Control(ids::End).hasFocus());

            TypeInto(dialog, ids::End, "none");
            Choose(dialog, ids::Interval, "Weekly");
            // A weekly rule needs at least one weekday. This refusal comes without a message.
            expectRefusal(dialog);
            Click(dialog, Ctl::Cancel);
        },
        EntryType::Task);
    // Nothing typed before the Cancel has reached the rule.
    EXPECT_EQ(rule, RecurrenceRule());
}

TEST_F(RecurrenceDialog, NoDatesMeanAlwaysAndClearEndsTheRule)
{
    // An empty start means no beginning, and an end that was not given means that the rule never
    // ends. Both are shown as "None" on reopening.
    Edit([](MNDialog& dialog) { dialog.SetControlText(ids::Start, {}); }, EntryType::Task);
    EXPECT_EQ(rule.start, RecurrenceRule::kNoStart);
    EXPECT_EQ(rule.end, RecurrenceRule::kNever);

    const auto clear = [](MNDialog& dialog) {
        EXPECT_EQ(dialog.ControlText(ids::Start), "None");
        EXPECT_EQ(dialog.ControlText(ids::End), "None");
        Click(dialog, ids::Clear);
    };
    rule.entryBits = 0xABC;
    rule.keptDetail = 5;
    // Clear changes the rule and still ends the dialog with Cancel, so a caller must not take
    // Cancel to mean that nothing has changed.
    EXPECT_EQ(Edit(clear, EntryType::Task), Ctl::Cancel);
    // The same is expected of the rule in memory and of the one that has been through its stored
    // form.
    for (const RecurrenceRule& cleared : {rule, RecurrenceRule::FromBytes(rule.ToBytes())}) {
        EXPECT_EQ(cleared.pattern, None);
        EXPECT_FALSE(cleared.start.HasDate() || cleared.end.HasDate());
        // The cleared end has no date but keeps month 12, and the entry's own bits and the kept
        // detail survive as well. Resetting the rule to a new one would lose them.
        EXPECT_EQ(cleared.end.Month(), 12);
        EXPECT_EQ(cleared.entryBits, 0xABC);
        EXPECT_EQ(cleared.DetailField(), 5);
    }
}

TEST_F(RecurrenceDialog, DownOpensTheListsAndThePatternChangesWhenItsListIsLeft)
{
    rule = {.pattern = Weekly, .weekdays = 2, .start = kWednesday};
    Edit([](MNDialog& dialog) {
        auto& interval = dialog.Control<QComboBox>(ids::Interval);
        dialog.FocusControl(ids::Interval);
        QTest::keyClick(&interval, Qt::Key_Down);
        // Down opens the closed list and does not move to the next item. The position in the list
        // equals the value of the pattern.
        EXPECT_EQ(interval.currentIndex(), static_cast<int>(Weekly));
        EXPECT_NE(QApplication::activePopupWidget(), nullptr);
        CloseLists(dialog);

        dialog.FocusControl(ids::Interval);
        Choose(dialog, ids::Interval, "Monthly/Weekday"); // as a typed letter would
        Settle();
        // The chosen text is there, but the controls of the new pattern are not made before the
        // list is left.
        EXPECT_EQ(dialog.FindControl(ids::Occurrence), nullptr);
        dialog.FocusControl(Ctl::Ok);
        CloseLists(dialog);
        // Looked up only now, because this control did not exist before the pattern changed.
        auto& occurrences = dialog.Control<QComboBox>(ids::Occurrence);

        dialog.SetChecked(kFriday);
        dialog.FocusControl(ids::Occurrence);
        QTest::keyClick(&occurrences, Qt::Key_Down);
        EXPECT_EQ(occurrences.currentIndex(), 0);
        CloseLists(dialog);
        // When its list closes, the focus goes on to the first weekday.
        EXPECT_EQ(FocusedId(), ids::Sunday);
    });
    EXPECT_EQ(rule.pattern, MonthlyWeekday);
    // Stored weekdays count from 1 for Sunday, so Friday, five buttons further on, is 6.
    EXPECT_EQ(rule.weekday, 6);
}

TEST_F(RecurrenceDialog, DailyKeepsTheWeekOfABiWeeklyRule)
{
    // Parity is 0 or 1, so subtracting it from 1 names the other week: if this week is 0, the next
    // is 1.
    const int nextWeek = 1 - RvosGetWeekParity(kWednesday, book->Calendar().weekStart);
    rule = {.pattern = BiWeekly, .weekdays = 32, .weekParity = nextWeek, .start = kWednesday};
    Edit([](MNDialog& dialog) { ChoosePattern(dialog, "Daily"); });
    EXPECT_EQ(rule.pattern, Daily);

    // Daily has no use for the parity, but it has to survive storing, so that a return to
    // Bi-Weekly finds the same week ticked.
    rule = RecurrenceRule::FromBytes(rule.ToBytes());
    Edit([](MNDialog& dialog) {
        ChoosePattern(dialog, "Bi-Weekly");
        EXPECT_TRUE(dialog.IsChecked(ids::NextWeek));
    });
    EXPECT_EQ(rule.pattern, BiWeekly);
    EXPECT_EQ(rule.weekParity, nextWeek);

    // So does Clear, after which the entry is stored and its editor opened again.
    EXPECT_EQ(Edit([](MNDialog& dialog) { Click(dialog, ids::Clear); }), Ctl::Cancel);
    rule = RecurrenceRule::FromBytes(rule.ToBytes());
    Edit([](MNDialog& dialog) {
        ChoosePattern(dialog, "Bi-Weekly");
        // A weekday is ticked again after Clear, while the week is expected to come back by
        // itself.
        dialog.SetChecked(kFriday);
        EXPECT_TRUE(dialog.IsChecked(ids::NextWeek));
    });
    EXPECT_EQ(rule.weekParity, nextWeek);
}

TEST_F(RecurrenceDialog, OnlyADayOfTheSeriesIsASingleOccurrence)
{
    using namespace which_occurrences;
    using Scope = OccurrenceChoice::Scope;
    MNEntry entry(book.Database());
    EXPECT_OK(entry.Read(book.AddAddress("Quill", "Ada", [](EntryRecord& record) {
        record.recurrence.pattern = MonthlyDate;
        record.recurrence.start = kWednesday;
    })));
    // Sets up the script and then asks. value() throws if the question was cancelled, so an answer
    // is required.
    const auto ask = [&](CycDeleteDlg::Mode mode, const std::function<void(QDialog&)>& steps) {
        script.ExpectDialog(Dlg::WhichOccurrences, steps);
        return CycDeleteDlg(entry, entry.GetOccurrenceDate(), mode, nullptr).Ask().value();
    };

    const OccurrenceChoice single = ask(CycDeleteDlg::Mode::Delete, [&](QDialog& dialog) {
        // Nothing is selected in the workspace yet, so the choice of the whole selection is
        // disabled.
        EXPECT_FALSE(ControlOf(dialog, AllOfSelection).isEnabled());
        script.ExpectMessage(Str::DateIsNoOccurrence);
        // September 2 is not a day of this monthly series: a message appears and the question
        // stays open. The next line types a valid day over it and accepts.
        TypeInto(dialog, Date, "sep 2 1995\n");
        TypeText("sep 1 1995\n");
    });
    EXPECT_EQ(single.scope, Scope::Single);
    EXPECT_EQ(single.date.ToQDate(), QDate(1995, 9, 1));

    // With entries selected, the choice that was disabled above can be made.
    workspace.Selection().AddEntries({1, 2}, EntryType::Address);
    const auto choose = [](int button) {
        return [button](QDialog& dialog) {
            // The choice of the whole selection is offered for deleting and hidden for modifying;
            // the title tells the two modes apart.
            EXPECT_EQ(ControlOf(dialog, AllOfSelection).isVisible(), dialog.windowTitle().startsWith("Deleting"));
            Click(dialog, button);
            // A date has a meaning for a single occurrence only, so the wider choices disable the
            // field.
            EXPECT_FALSE(ControlOf(dialog, Date).isEnabled());
            Click(dialog, Ctl::Ok);
        };
    };
    EXPECT_EQ(ask(CycDeleteDlg::Mode::Delete, choose(AllOfSelection)).scope, Scope::AllOfSelection);
    EXPECT_EQ(ask(CycDeleteDlg::Mode::Modify, choose(AllOfEntry)).scope, Scope::AllOfEntry);
}

} // namespace
