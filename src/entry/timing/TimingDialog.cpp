/*
 * Lets the user set when an entry's stop watch started and whether it runs. The constructor puts
 * the record's start, or the current time if there is none, in mStart, and the two fields and
 * their pickers change only that copy. The record is written in setTimerData, which CanClose calls
 * once both fields parse and the year is accepted. With mChanges set, a field that still shows the
 * "Unchanged" text is passed over.
 */
#include "entry/timing/TimingDialog.h"

#include "entry/dialogs/FieldChecks.h"
#include "entry/timing/Timing.h"
#include "res/Strings.h"
#include "res/ids/EntryEditor.h"
#include "res/ids/Timing.h"
#include "rvdb/EntryTemplate.h"
#include "rvos/Clock.h"
#include "rvos/Errors.h"
#include "ui/edits/DateEdit.h"
#include "ui/edits/TimeEdit.h"

using namespace timing_information;

namespace {

// The first year accepted: a start in 1987 passes, one in 1986 is refused.
constexpr int kEarliestYear = 1987;

} // namespace

MNTimingInfoDlg::MNTimingInfoDlg(EntryRecord& record, EntryTemplate* changes, QWidget* parent)
    : MNDialog(Help::TimingInformation, parent, Dlg::TimingInformation),
      mRecord(record),
      mChanges(changes),
      mStart(record.timing.start.HasDate() ? record.timing.start : RvosGetNow())
{
    CheckOnLeaving(*this, Date, [this] { return parseStartDateInput(); });
    CheckOnLeaving(*this, Time, [this] { return parseStartTimeInput(); });
    BindPicker(*this, Date, DateButton, [this] { callupCalendar(); });
    BindPicker(*this, Time, TimeButton, [this] { callupTimeControl(); });
}

void MNTimingInfoDlg::SetupWindow()
{
    if (mChanges) {
        for (const int field : {Date, Time})
            SetControlText(field, LoadString(Str::EditorUnchanged));
    } else {
        Control<MNDateEdit>(Date).ShowDate(mStart);
        Control<MNTimeEdit>(Time).ShowTime(mStart.Minutes());
    }
    SetChecked(mRecord.timing.stopped ? TimerOff : TimerOn);
}

bool MNTimingInfoDlg::CanClose()
{
    if (!parseStartTimeInput()) {
        FocusControl(Time);
        return false;
    }
    if (!parseStartDateInput() || !CheckEarliestStart()) {
        FocusControl(Date);
        return false;
    }
    setTimerData();
    return true;
}

// The test compares the displayed text, so anything that writes to a field also makes it count as
// changed.
bool MNTimingInfoDlg::IsUnchanged(int field) const
{
    return mChanges && ControlText(field) == LoadString(Str::EditorUnchanged);
}

bool MNTimingInfoDlg::parseStartDateInput()
{
    if (IsUnchanged(Date))
        return true;
    const ParseResult typed = Control<MNDateEdit>(Date).ParseDate(mStart, EmptyDate::IsNoDate);
    if (!typed)
        return false;

    if (typed.date.HasDate()) {
        // A date typed without a time starts at the current minute of the day.
        mStart = typed.date.HasTime() ? typed.date : typed.date.WithMinutes(RvosGetNow().Minutes());
    } else {
        // An emptied date means no start. The button goes to off because SetTimer stops a watch
        // that has no date.
        mStart = {};
        SetChecked(TimerOff);
    }
    Control<MNDateEdit>(Date).ShowDate(mStart);
    // Showing a time here would overwrite the "Unchanged" text, and setTimerData would then take
    // the time as changed.
    if (!IsUnchanged(Time))
        Control<MNTimeEdit>(Time).ShowTime(mStart.Minutes());
    return true;
}

bool MNTimingInfoDlg::parseStartTimeInput()
{
    if (IsUnchanged(Time))
        return true;
    auto& field = Control<MNTimeEdit>(Time);
    const ParseResult typed = field.ParseTime(mStart.Minutes());
    if (!typed)
        return false;
    mStart = mStart.WithMinutes(typed.value);
    field.ShowTime(typed.value);
    return true;
}

bool MNTimingInfoDlg::CheckEarliestStart()
{
    if (!mStart.HasDate() || mStart.Year() >= kEarliestYear)
        return true;
    RVErrorRecord::ShowMessage(Str::StartTooEarly, Box::Plain);
    return false;
}

void MNTimingInfoDlg::callupCalendar()
{
    auto& field = Control<MNDateEdit>(Date);
    if (const auto day = field.PickDate(mStart)) {
        field.ShowDate(*day);
        // The picked day takes the same path as a typed one, so mStart and the time field follow
        // it.
        parseStartDateInput();
    }
}

void MNTimingInfoDlg::callupTimeControl()
{
    auto& field = Control<MNTimeEdit>(Time);
    const int shown = (mStart.HasTime() ? mStart : RvosGetNow()).Minutes();
    if (const auto minutes = field.ProcessBtn(shown, LoadString(Str::StartTimeCaption))) {
        mStart = mStart.WithMinutes(*minutes);
        field.ShowTime(*minutes);
    }
}

void MNTimingInfoDlg::setTimerData()
{
    // Must be read before SetTimer, which overwrites the flag it is compared with below.
    const bool wasStopped = mRecord.timing.stopped;
    SetTimer(mRecord.timing, mStart, !IsChecked(TimerOn), RvosGetNow());
    if (!mStart.HasDate()) { // what was never started cannot be finished
        mRecord.other.until = {};
        mRecord.finished = false;
    }
    if (!mChanges)
        return;
    if (!IsUnchanged(Date) || !IsUnchanged(Time))
        mChanges->timerStart = mStart;
    // A new start carries the watch's state with it. If both fields stay "Unchanged" and only the
    // button moves, timerStopped is filled in and timerStart is not.
    if (mChanges->timerStart || mRecord.timing.stopped != wasStopped)
        mChanges->timerStopped = mRecord.timing.stopped;
}
