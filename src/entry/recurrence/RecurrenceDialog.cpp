/*
 * Edits a copy of a recurrence rule and writes it back on OK. Choosing a pattern replaces mRule
 * with starting values and rebuilds the changeable areas, so a field may exist under one pattern
 * and be absent under another; FindControl serves as the test for that. CanClose reads the bounds
 * and the pattern's fields into mRule once more before it accepts them. mStored refers to the
 * caller's rule and is written in just two places, CanClose and the Clear handler.
 */
#include "entry/recurrence/RecurrenceDialog.h"

#include "entry/dialogs/FieldChecks.h"
#include "entry/recurrence/RecurrenceForm.h"
#include "res/Strings.h"
#include "res/ids/Edits.h"
#include "res/ids/Recurrence.h"
#include "rvdb/Database.h"
#include "rvdb/format/NumberFormat.h"
#include "rvos/Clock.h"
#include "rvos/Errors.h"
#include "ui/drawing/Gdi.h"
#include "ui/edits/DateEdit.h"
#include "ui/edits/SpinEdit.h"
#include "workspace/Workspace.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTimer>

#include <bit>
#include <utility>

using enum RecurrencePattern;
namespace ids = recurring_rule;

namespace {

/// Calls a handler once a combo box's list has closed and its choice has been made.
class ListClosedWatcher : public QObject
{
public:
    // Being a child of the combo box, the watcher dies with it, and a timer still pending for it
    // is dropped.
    ListClosedWatcher(QComboBox& combo, std::function<void()> handler) : QObject(&combo), mHandler(std::move(handler))
    {
        combo.view()->window()->installEventFilter(this);
    }

    bool eventFilter(QObject* /*list*/, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            QTimer::singleShot(0, this, mHandler);
        return false;
    }

private:
    std::function<void()> mHandler;
};

/// Calls a handler when the focus goes from a control to another of the same window, once it has arrived.
class FocusLeftWatcher : public QObject
{
public:
    FocusLeftWatcher(QWidget& control, std::function<void(QWidget& next)> handler)
        : QObject(&control), mControl(control), mHandler(std::move(handler))
    {
        control.installEventFilter(this);
    }

    bool eventFilter(QObject* /*control*/, QEvent* event) override
    {
        if (event->type() != QEvent::FocusOut)
            return false;
        // Qt has already moved the focus when it sends FocusOut, so this is the new holder. Null
        // or a widget of another window means that the control was not left within the dialog.
        QWidget* next = QApplication::focusWidget();
        if (next && next->window() == mControl.window())
            QTimer::singleShot(0, this, [this, next = QPointer(next)] {
                // Until the timer fires, the new holder may be destroyed or the focus may have
                // come back, and then there is nothing to handle.
                if (next && QApplication::focusWidget() != &mControl)
                    mHandler(*next);
            });
        return false;
    }

private:
    QWidget& mControl;
    std::function<void(QWidget& next)> mHandler;
};

// Parity here is 0 or 1, as ReadWeekdays gets next week's by taking it from 1.
int ParityOfThisWeek()
{
    return RvosGetWeekParity(RvosGetNow(), CurrentDatabase().Calendar().weekStart);
}

// SetupYearlyDate and ReadYearlyDate must both use this text, as the latter compares the field
// with it to see whether it still shows the rule's own date.
QString YearlyDateText(const RecurrenceRule& rule)
{
    return CurrentDatabase().FormatDate({RvosGetNow().Year(), rule.month, rule.day}, DateStyle::WithoutYear);
}

} // namespace

const MNCyclicalInput::Bound MNCyclicalInput::kStart{ids::Start, ids::StartButton, &RecurrenceRule::start,
                                                     RecurrenceRule::kNoStart};
const MNCyclicalInput::Bound MNCyclicalInput::kEnd{ids::End, ids::EndButton, &RecurrenceRule::end,
                                                   RecurrenceRule::kNever};

MNCyclicalInput::MNCyclicalInput(RecurrenceRule& rule, EntryType type, QWidget* parent)
    : MNMergeDialog(parent, Dlg::RecurringRule, Help::RecurringRule), mStored(rule), mRule(rule), mType(type)
{
    OnCommand(ids::Clear, [this] { CmHandleCycClearBtn(); });
}

void MNCyclicalInput::SetupWindow()
{
    // A stored rule without a pattern opens as Daily, so from here on only mStored tells that the
    // entry did not recur.
    mRule.pattern = ShownPattern(mStored);
    auto& interval = Control<QComboBox>(ids::Interval);
    // The list's items must stand in the order of RecurrencePattern, since the index is cast to
    // the pattern and back.
    interval.setCurrentIndex(static_cast<int>(mRule.pattern));
    RVGdi::SetCBExtendedUI(interval);
    // The pattern changes as the list is left, and not while the keys step through it.
    new FocusLeftWatcher(interval, [this](const QWidget& next) {
        if (ControlId(next) != Ctl::Cancel)
            CmHandleIntervalInput();
    });
    OnListClosed(ids::Interval, [this] {
        // False means that the pattern already shown was chosen again; no fields were rebuilt, so
        // the user is taken on to OK.
        if (!CmHandleIntervalInput())
            FocusControl(Ctl::Ok);
    });

    SetupBounds();
    setupChangeableAreas();
}

// A list that drops before its dialog has the keyboard would pass its Enter on to the dialog.
void MNCyclicalInput::EvActivate()
{
    MNMergeDialog::EvActivate();
    // Only the first activation sets the focus; coming back from another window later must not
    // move it or drop a list.
    if (std::exchange(mWasActive, true))
        return;
    // This asks mStored, because SetupWindow has already turned None into Daily in mRule.
    if (mStored.pattern == None)
        DropList(ids::Interval);
    else
        FocusFirstField();
}

bool MNCyclicalInput::CanClose()
{
    // A picture button takes no focus, so its click has not yet left the list.
    TakeChosenPattern();
    if ((HasBounds() && !CheckBounds()) || !ReadPattern())
        return false;
    mStored = mRule;
    mStored.pattern = ShownPattern(mRule);
    return true;
}

// Only the pattern and the years of the days go; what else the stored form holds stays with the entry.
void MNCyclicalInput::CmHandleCycClearBtn()
{
    const auto withoutYear = [](un_date_time date) {
        return un_date_time(0, date.Month(), date.Day(), date.Minutes());
    };
    // Built from mStored rather than mRule, so nothing typed since the dialog opened gets in. The
    // caller sees Cancel although its rule has changed.
    RecurrenceRule cleared = mStored.Ended();
    cleared.start = withoutYear(mStored.start);
    cleared.end = withoutYear(mStored.end);
    cleared.excluded = mStored.excluded;
    mStored = std::move(cleared);
    EndDialog(Ctl::Cancel);
}

bool MNCyclicalInput::HasBounds() const
{
    return mType != EntryType::Address && mType != EntryType::Note;
}

void MNCyclicalInput::SetupBounds()
{
    // A type without bounds gets the present day as its start, and so does a rule that has no
    // start yet.
    if (!HasBounds() || !mRule.start.HasDate())
        mRule.start = RvosGetNow();
    for (const int id : {ids::StartLabel, ids::Start, ids::StartButton, ids::EndLabel, ids::End, ids::EndButton})
        ShowControl(id, HasBounds());
    for (const Bound* bound : {&kStart, &kEnd}) {
        ShowBound(*bound, DateStyle::Compact);
        CheckOnLeaving(*this, bound->edit, [this, bound] { return ReadBound(*bound); });
        BindPicker(*this, bound->edit, bound->button, [this, bound] { callupCalendar(*bound); });
    }
}

void MNCyclicalInput::ShowBound(const Bound& bound, DateStyle style)
{
    const un_date_time date = mRule.*bound.date;
    // The rule marks a missing bound with bound.none, the edit with an empty date; ReadBound turns
    // the one back into the other.
    Control<MNDateEdit>(bound.edit).ShowDate(date == bound.none ? un_date_time() : date, style);
}

bool MNCyclicalInput::ReadBound(const Bound& bound)
{
    un_date_time& date = mRule.*bound.date;
    const un_date_time current = date == bound.none ? un_date_time() : date;
    const ParseResult typed = Control<MNDateEdit>(bound.edit).ParseDate(current, EmptyDate::IsNoDate);
    if (!typed)
        return false;
    date = typed.date.HasDate() ? typed.date : bound.none;
    ShowBound(bound, DateStyle::Plain);
    return true;
}

void MNCyclicalInput::callupCalendar(const Bound& bound)
{
    un_date_time& date = mRule.*bound.date;
    if (const auto day = Control<MNDateEdit>(bound.edit).PickDate(date == bound.none ? un_date_time() : date)) {
        date = *day;
        ShowBound(bound, DateStyle::Plain);
    }
}

bool MNCyclicalInput::CheckBounds()
{
    // A date may still be unread when OK is pressed from within its edit, so both are read here as
    // well.
    for (const Bound* bound : {&kStart, &kEnd}) {
        if (!ReadBound(*bound)) {
            FocusControl(bound->edit);
            return false;
        }
    }
    // Equal dates pass, so a start and an end on 5 March are accepted.
    if (RvosCompareDates(mRule.start, mRule.end) <= 0)
        return true;
    RVErrorRecord::ShowMessage(Str::EndMustFollowStart, Box::Plain);
    FocusControl(ids::End);
    return false;
}

bool MNCyclicalInput::CmHandleIntervalInput()
{
    // Closing the list and leaving the box can both lead here for one choice. The first call makes
    // mRule.pattern equal to the chosen one, so the second returns false and does not rebuild the
    // fields, which would lose what has been entered in them.
    if (!TakeChosenPattern())
        return false;
    FocusFirstField();
    return true;
}

bool MNCyclicalInput::TakeChosenPattern()
{
    const auto chosen = static_cast<RecurrencePattern>(Control<QComboBox>(ids::Interval).currentIndex());
    if (chosen == mRule.pattern)
        return false;
    // Starting values come from mStored, not from mRule. For a rule stored as Weekly, going to
    // Daily and back shows the stored weekdays again and not the boxes last checked. Only the
    // bounds and the excluded list are carried over from mRule.
    RecurrenceRule values = StartingValues(chosen, mStored, RvosGetNow());
    values.start = mRule.start;
    values.end = mRule.end;
    values.excluded = std::move(mRule.excluded);
    mRule = std::move(values);
    setupChangeableAreas();
    if (mRule.pattern == YearlyDate)
        Control<MNDateEdit>(ids::YearlyDate).ShowDate(RvosGetNow());
    return true;
}

void MNCyclicalInput::OnListClosed(int id, std::function<void()> handler)
{
    new ListClosedWatcher(Control<QComboBox>(id), std::move(handler));
}

// The list drops once the new controls have their places.
void MNCyclicalInput::DropList(int id)
{
    FocusControl(id);
    auto* combo = &Control<QComboBox>(id);
    QTimer::singleShot(0, combo, [combo] {
        if (combo->isVisible())
            combo->showPopup();
    });
}

void MNCyclicalInput::FocusFirstField()
{
    // Has to come before the loop: the patterns with an occurrence have a Sunday button too, and
    // the loop would stop at it.
    if (FindControl(ids::Occurrence)) {
        DropList(ids::Occurrence);
        return;
    }
    // At most one of the first three exists at this point; Daily has none of them, so OK gets the
    // focus.
    for (const int id : {int{ids::Sunday}, int{ids::Day}, int{ids::YearlyDate}, int{Ctl::Ok}}) {
        if (FindControl(id)) {
            FocusControl(id);
            return;
        }
    }
}

void MNCyclicalInput::setupChangeableAreas()
{
    // The old controls must go first: the weekday boxes and the weekday buttons use the same ids
    // from ids::Sunday on.
    for (const int area : {ids::FirstArea, ids::SecondArea, ids::ThirdArea})
        DestroyControlsInChangeableArea(area);

    switch (mRule.pattern) {
    case None:
    case Daily:
        break;
    case Weekly:
    case BiWeekly:
        SetupWeekdays();
        break;
    case MonthlyDate:
    case QuarterlyDate:
        SetupDay();
        break;
    case MonthlyWeekday:
    case QuarterlyWeekday:
    case YearlyWeekday:
        setupOccFld();
        break;
    case YearlyDate:
        SetupYearlyDate();
        break;
    }
}

void MNCyclicalInput::SetupWeekdays()
{
    MergeControlsIntoDlg(ids::FirstArea, Dlg::WeekdayBoxesPage);
    setWkdayBtns(mRule.weekdays);
    if (mRule.pattern == BiWeekly) {
        MergeControlsIntoDlg(ids::SecondArea, Dlg::FirstWeekPage);
        // The rule stores a parity, while the dialog speaks of weeks from today. With parity 1 in
        // the rule and 0 for this week, the next week is checked.
        SetChecked(mRule.weekParity == ParityOfThisWeek() ? ids::ThisWeek : ids::NextWeek);
    }
}

void MNCyclicalInput::SetupDay()
{
    MergeControlsIntoDlg(ids::FirstArea, Dlg::DayOfPeriodPage);
    if (mRule.pattern == QuarterlyDate)
        SetControlText(ids::DayLabel, LoadString(Str::DayOfQuarterLabel));
    // Last is passed as one above the highest number, so 32 for MonthlyDate and 91 for
    // QuarterlyDate; the field then gets the word in place of the number.
    Control<MNSpinEditCtrl>(ids::DaySpin)
        .Initialize(1, HighestNumber(mRule.pattern), {.last = true}, NumberInField(mRule.pattern, mRule.day));
    if (mRule.day == RecurrenceRule::kLast)
        SetControlText(ids::Day, LoadString(Str::LastValueWord));
    CheckOnLeaving(*this, ids::Day, [this] { return ReadDay(); });
}

void MNCyclicalInput::setupOccFld()
{
    MergeControlsIntoDlg(ids::FirstArea, Dlg::OccurrencePage);
    auto& occurrences = Control<QComboBox>(ids::Occurrence);
    for (int number = 1; number <= HighestNumber(mRule.pattern); ++number)
        occurrences.addItem(RvdbFormatOrdinal(number));
    occurrences.addItem(LoadString(Str::LastValueWord));
    occurrences.setMaxVisibleItems(occurrences.count());
    RVGdi::SetCBExtendedUI(occurrences);
    // Items count from 0 and occurrences from 1. Under MonthlyWeekday the second is index 1, while
    // kLast becomes 5 and so index 4, the item added after the four ordinals.
    occurrences.setCurrentIndex(NumberInField(mRule.pattern, mRule.occurrence) - 1);
    OnListClosed(ids::Occurrence, [this] { FocusControl(ids::Sunday); });

    MergeControlsIntoDlg(ids::SecondArea, Dlg::WeekdayButtonsPage);
    SetChecked(ids::Sunday + mRule.weekday - 1);

    if (mRule.pattern == YearlyWeekday) {
        MergeControlsIntoDlg(ids::ThirdArea, Dlg::MonthPage);
        auto& months = Control<QComboBox>(ids::Month);
        months.setMaxVisibleItems(months.count());
        RVGdi::SetCBExtendedUI(months);
        months.setCurrentIndex(mRule.month - 1);
        OnListClosed(ids::Month, [this] { FocusControl(Ctl::Ok); });
    }
}

void MNCyclicalInput::SetupYearlyDate()
{
    MergeControlsIntoDlg(ids::FirstArea, Dlg::YearlyDatePage);
    SetControlText(ids::YearlyDate, YearlyDateText(mRule));
    CheckOnLeaving(*this, ids::YearlyDate, [this] { return ReadYearlyDate(); });
    BindPicker(*this, ids::YearlyDate, ids::YearlyDateButton, [this] {
        auto& edit = Control<MNDateEdit>(ids::YearlyDate);
        if (const auto day = edit.PickDate(RvosGetNow()))
            edit.ShowDate(*day);
    });
}

bool MNCyclicalInput::ReadPattern()
{
    const auto orFocus = [this](bool isGood, int id) {
        if (!isGood)
            FocusControl(id);
        return isGood;
    };
    switch (mRule.pattern) {
    case None:
    case Daily:
        break;
    case Weekly:
    case BiWeekly:
        return ReadWeekdays();
    case MonthlyDate:
    case QuarterlyDate:
        return orFocus(ReadDay(), ids::Day);
    case YearlyDate:
        return orFocus(ReadYearlyDate(), ids::YearlyDate);
    case MonthlyWeekday:
    case QuarterlyWeekday:
    case YearlyWeekday:
        ReadOccurrence();
        break;
    }
    return true;
}

bool MNCyclicalInput::ReadWeekdays()
{
    mRule.weekdays = static_cast<int>(CheckedWeekdays());
    if (mRule.pattern == BiWeekly)
        mRule.weekParity = IsChecked(ids::ThisWeek) ? ParityOfThisWeek() : 1 - ParityOfThisWeek();
    return mRule.weekdays != 0;
}

bool MNCyclicalInput::ReadDay()
{
    const ParseResult typed = Control<MNEdit>(ids::Day).ParseField({.lastValue = RecurrenceRule::kLast});
    // NumberInRule folds a parsed number outside the pattern's range into kLast: 32 does so under
    // MonthlyDate, but is a plain day under QuarterlyDate.
    if (typed)
        mRule.day = NumberInRule(mRule.pattern, typed.value);
    return static_cast<bool>(typed);
}

bool MNCyclicalInput::ReadYearlyDate()
{
    auto& edit = Control<MNDateEdit>(ids::YearlyDate);
    if (edit.text() == YearlyDateText(mRule))
        return true; // 29 February would not parse in most years

    const ParseResult typed = edit.ParseDate(RvosGetNow(), EmptyDate::IsToday);
    if (!typed)
        return false;
    mRule.day = typed.date.Day();
    mRule.month = typed.date.Month();
    edit.ShowDate(typed.date);
    return true;
}

void MNCyclicalInput::ReadOccurrence()
{
    mRule.occurrence = NumberInRule(mRule.pattern, Control<QComboBox>(ids::Occurrence).currentIndex() + 1);
    // With one button checked, the lowest set bit gives the day: Tuesday is bit 2, the mask is 4,
    // and the weekday becomes 3.
    mRule.weekday = std::countr_zero(CheckedWeekdays()) + 1;
    if (const auto* months = FindControl<QComboBox>(ids::Month))
        mRule.month = months->currentIndex() + 1;
}

void MNCyclicalInput::setWkdayBtns(unsigned weekdays)
{
    // Bit 0 is Sunday. A mask of 5, binary 101, checks Sunday and Tuesday; CheckedWeekdays reads
    // the boxes back in the same order.
    for (int day = 0; day < kDaysPerWeek; ++day)
        SetChecked(ids::Sunday + day, (weekdays >> day & 1U) != 0);
}

unsigned MNCyclicalInput::CheckedWeekdays() const
{
    unsigned weekdays = 0;
    for (int day = 0; day < kDaysPerWeek; ++day)
        weekdays |= IsChecked(ids::Sunday + day) ? 1U << day : 0U;
    return weekdays;
}
