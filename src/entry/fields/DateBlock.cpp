/*
 * Keeps the date field, the buttons around it and the entry's record in step. Typed text may be
 * parsed when the focus leaves and is parsed again in Validate, while the calendar, alarm,
 * recurrence and Finish buttons change the record directly and then show what they changed. A
 * series shows its rule in a disabled field, so that text is not parsed as a date. In a Multiple
 * Modify, Changes() gives a template that collects a fixed date or a shift in days, and the alarm
 * time.
 */
#include "entry/fields/DateBlock.h"

#include "entry/recurrence/RecurrenceDialog.h"
#include "res/Strings.h"
#include "res/ids/EntryEditor.h"
#include "rvdb/Database.h"
#include "rvos/Clock.h"
#include "rvos/Errors.h"
#include "ui/edits/DateEdit.h"
#include "ui/timepicker/TimeControlDialog.h"
#include "workspace/ListView.h"
#include "workspace/Workspace.h"

#include <algorithm>

using namespace entry_editor;

namespace {

constexpr auto kEditMargins = "00"; ///< as wide as an edit's frame and padding

// The day of the current view comes first; the present moment serves when there is no view or its
// date is not valid.
un_date_time DefaultDate()
{
    const ListView* view = Workspace::Current().Views().CurrentView();
    return view && view->GetDate().IsValidDate() ? view->GetDate() : RvosGetNow();
}

} // namespace

// The length limit and width are noted before ShowDate first changes them, so that it can return
// to them when a series becomes a single date. The default date is settled here once and does not
// follow the view afterwards.
DateBlock::DateBlock(MNEntryModify& editor)
    : EditorPart(editor),
      mEdit(editor.Control<MNDateEdit>(Date)),
      mTypedLimit(mEdit.maxLength()),
      mUsualWidth(mEdit.minimumWidth()),
      mDefaultDate(DefaultDate())
{
    // After the click that brought the focus, which would drop the selection again.
    connect(&mEdit, &MNEdit::FocusEntered, this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this, text = mEdit.text()] {
                // By the time this queued call runs, the focus may have moved on or a key may have
                // been typed. Selecting then would let the next key wipe out the new text.
                if (mEdit.hasFocus() && mEdit.text() == text)
                    mEdit.selectAll();
            },
            Qt::QueuedConnection);
    });
    connect(&mEdit, &MNEdit::FocusLeft, this, [this](const QWidget* next) {
        if (ShouldParseOnLeaving(next))
            ParseDate();
    });
    connect(&mEdit, &PickerEdit::OpenPicker, this, &DateBlock::CmHandleCalDateBtn);
    OnClick(DateButton, [this] { CmHandleCalDateBtn(); });
    OnClick(Alarm, [this] { CmHandleAlarmBtn(); });
    OnClick(Recurring, [this] { CmHandleRecurringBtn(); });
    OnClick(Finish, [this] { CmHandleFinishCurrentBtn(); });
}

void DateBlock::Fill()
{
    if (Changes())
        ShowUnchanged(Date);
    else
        ShowDate();
    ShowReminders();
    mEditor.EnableControl(Recurring, !Changes());
    mEditor.EnableControl(Finish, mEditor.MayModify() && !mEditor.Draft().IsNew() && mRecord.date.HasDate() &&
                                      !mRecord.IsRecurring());
}

std::optional<int> DateBlock::Validate()
{
    if (!ParseDate()) {
        // Unreadable text gives way to the date still held in the record, but in a Multiple Modify
        // it stays as typed.
        if (!Changes())
            ShowDate();
        return Date;
    }
    return ConfirmPastDate() ? std::nullopt : std::optional<int>(Date);
}

// In a Multiple Modify an offset such as "+3 d" moves each entry from its own date, and so stays as it was typed.
bool DateBlock::ParseDate()
{
    EntryTemplate* changes = Changes();
    // Cleared first, so that the result of an earlier parse does not outlive a field that now
    // reads unchanged or cannot be parsed.
    if (changes) {
        changes->date.reset();
        changes->dayShift = 0;
    }
    if (mRecord.IsRecurring() || ReadsUnchanged(Date))
        return true;

    const un_date_time current = changes ? mRecord.date.WithDateOf({}) : mRecord.date;
    const ParseResult parsed =
        mEdit.ParseDate(current, mRecord.IsPhoneCall() ? EmptyDate::IsToday : EmptyDate::IsNoDate);
    if (!parsed)
        return false;

    mRecord.date = parsed.date;
    if (changes && parsed.code == ParseCode::Duration) {
        // If today is day 1000 and the typed offset leads to day 1003, the shift is 3. The fixed
        // date stays empty on this path, so the two are not both set.
        changes->dayShift = RvosGetDayNumber(parsed.date) - RvosGetDayNumber(RvosGetNow());
        return true;
    }
    if (changes)
        changes->date = parsed.date;
    ShowDate();
    // The alarm and the advance notice hang on the date, so an emptied date takes both along.
    if (!mRecord.date.HasDate())
        ClearReminders();
    return true;
}

bool DateBlock::ConfirmPastDate() const
{
    const std::optional<EntryRecord>& original = mEditor.Entry().Original();
    // An entry without an original counts as newly dated, whereas an old one that keeps its past
    // date raises no question.
    const bool isNewDate = !original || RvosCompareDates(original->date, mRecord.date) != 0;
    const bool isPast = mRecord.date.Year() > kFirstYear && RvosCompareDates(mRecord.date, RvosGetNow()) < 0;
    if (Changes() || mRecord.IsRecurring() || !isNewDate || !isPast)
        return true;
    return Accepted(RVErrorRecord::ShowText(FormatString(Str::NoteIsInPast, LoadString(Str::DateWord)), Box::OkCancel));
}

// A series shows its rule, which may be longer than any date and than the field.
void DateBlock::ShowDate()
{
    const bool recurs = mRecord.IsRecurring();
    const QString text = recurs ? Database().DescribeRecurrence(mRecord.recurrence)
                                : Database().FormatDate(mRecord.date, DateStyle::WithWeekday);
    // The limit is set before the text, because a line edit cuts off what exceeds it. With a typed
    // limit of 30, a rule of 45 characters raises it to 45, and a date of 16 brings back 30.
    mEdit.setMaxLength(std::max(mTypedLimit, static_cast<int>(text.size())));
    mEdit.setEnabled(!recurs);
    const int textWidth = recurs ? mEdit.fontMetrics().horizontalAdvance(text + kEditMargins) : 0;
    mEdit.setMinimumWidth(std::max(mUsualWidth, textWidth));
    mEditor.SetControlText(Date, text);
    Latch(Recurring, recurs);
}

void DateBlock::ShowReminders()
{
    Latch(Alarm, mRecord.HasAlarm());
    Latch(Notice, mRecord.advanceNotice.IsSet());
}

void DateBlock::ClearReminders()
{
    mRecord.alarm = {};
    mRecord.advanceNotice.count = 0;
    if (EntryTemplate* changes = Changes())
        changes->alarmTime.reset();
    ShowReminders();
}

// The counterpart of StartRecurring, which disables Purge. Picking a day in the calendar comes
// through here too, and so ends a series.
void DateBlock::switchToSingleDayEntry()
{
    mRecord.recurrence = mRecord.recurrence.Ended();
    mEditor.EnableControl(Purge, true);
    ShowDate();
}

void DateBlock::CmHandleCalDateBtn()
{
    if (const std::optional<un_date_time> day = mEdit.PickDate(mRecord.date.HasDate() ? mRecord.date : mDefaultDate)) {
        mRecord.date = mRecord.date.WithDateOf(*day);
        switchToSingleDayEntry();
        mEditor.FocusControl(Date);
    }
}

void DateBlock::CmHandleAlarmBtn()
{
    const int start = (mRecord.HasAlarm() && mRecord.alarm.HasDate() ? mRecord.alarm : RvosGetNow()).Minutes();
    const std::optional<int> minutes =
        MNTimeControlDlg(&mEditor, start, LoadString(Str::AlarmTimeCaption), Help::AlarmTime).Pick();
    if (!minutes)
        return;

    // An alarm needs a day, so an undated entry gets the default one. In a Multiple Modify the
    // date field is left alone, and the entries keep their own dates.
    if (!mRecord.IsRecurring() && !mRecord.date.HasDate()) {
        mRecord.date = mRecord.date.WithDateOf(mDefaultDate);
        if (!Changes())
            ShowDate();
    }
    mRecord.alarm = mRecord.date.WithMinutes(*minutes);
    if (EntryTemplate* changes = Changes())
        changes->alarmTime = *minutes;
    ShowReminders();
}

void DateBlock::CmHandleRecurringBtn()
{
    RecurrenceRule rule = mRecord.recurrence;
    const bool isConfirmed = MNCyclicalInput(rule, mRecord.type, &mEditor).Execute() != Ctl::Cancel;
    if (isConfirmed && mRecord.IsAddress()) {
        rule.start = mDefaultDate.WithMinutes(0);
        rule.end = RecurrenceRule::kNever;
    }
    // A rule that does not recur is taken over whichever button closed the dialog, one that recurs
    // only if it was confirmed. Until then the dialog has worked on a copy.
    if (!rule.IsRecurring()) {
        mRecord.recurrence = rule;
        switchToSingleDayEntry();
    } else if (isConfirmed)
        StartRecurring(rule);
}

void DateBlock::StartRecurring(const RecurrenceRule& rule)
{
    mRecord.recurrence = rule;
    // The entry moves to the occurrence found from the start of the rule, or to the start itself
    // if there is none.
    mRecord.date = mRecord.date.WithDateOf(rule.NextOccurrence(rule.start, Database().Calendar()).value_or(rule.start));
    ShowDate();
    mEditor.EnableControl(Finish, false);
    mEditor.SetChecked(Purge, false);
    mEditor.EnableControl(Purge, false);
}

// Finishing takes the date off the entry, and the alarm and advance notice with it. The button is
// then disabled, in line with Fill, which offers it only for an entry that has a date.
void DateBlock::CmHandleFinishCurrentBtn()
{
    mEditor.SetZoomed(false);
    mRecord.date = {};
    ShowDate();
    ClearReminders();
    mEditor.EnableControl(Finish, false);
}
