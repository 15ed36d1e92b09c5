/*
 * Runs the alarm box, which can be closed by the user or by the passing of time. While it is open,
 * CountDown is called for each timer tick and counts ticks into minutes, to sound again or to
 * snooze unasked. The answer starts as Clear; CanClose changes it if an option is checked, and
 * AutoSnooze sets it directly.
 */
#include "app/alarms/AlarmDialog.h"

#include "app/alarms/MainTimer.h"
#include "platform/Sound.h"
#include "res/Strings.h"
#include "res/ids/Shell.h"
#include "rvdb/format/DateFormat.h"

#include <QScreen>
#include <QShowEvent>

namespace {

// A timer interval of 10 seconds would make this 6. The interval must not exceed a minute, or this
// becomes 0 and HasElapsed divides by it.
constexpr int kTicksPerMinute = std::chrono::minutes(1) / MainTimer::kInterval;
constexpr int kBeeps = 4;
constexpr QStringView kTheUser = u"Self";

} // namespace

MNAlarmDlg::MNAlarmDlg(const AlarmRecord& record, const MNSysUserInfo& preferences)
    : MNDialog(Help::Alarm, nullptr, Dlg::Alarm), mRecord(record), mPreferences(preferences)
{
}

QString MNAlarmDlg::AlarmLine() const
{
    if (mRecord.kind == AlarmKind::UrgentMessage)
        return LoadString(Str::UrgentMessageFrom) + mRecord.database + '.';
    const QString time = RvdbFormatTime(mRecord.entryDate.Minutes(), TimeStyle::Display, mPreferences);
    return FormatString(Str::AlarmAt, time, mRecord.database);
}

QString MNAlarmDlg::PersonLine() const
{
    if (mRecord.person.isEmpty() || kTheUser.compare(mRecord.person, Qt::CaseInsensitive) == 0)
        return " ";
    return FormatString(mRecord.kind == AlarmKind::UrgentMessage ? Str::AlarmFrom : Str::AlarmFor, mRecord.person);
}

void MNAlarmDlg::SetupWindow()
{
    SetControlText(alarm_box::AlarmLine, AlarmLine());
    SetControlText(alarm_box::Person, PersonLine());
    SetControlText(alarm_box::Message, mRecord.text);
    const bool isUrgent = mRecord.kind == AlarmKind::UrgentMessage;
    ShowControl(alarm_box::AnswerFrame, !isUrgent);
    // An alarm that belongs to a message can be snoozed but not disabled, unless it is urgent,
    // when neither choice is offered.
    ShowControl(alarm_box::DisableFrame, !isUrgent && mRecord.type != EntryType::Message);

    adjustSize();
    // Centring uses the box's size, so it has to follow adjustSize.
    move(screen()->availableGeometry().center() - rect().center());
}

void MNAlarmDlg::showEvent(QShowEvent* event)
{
    MNDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimized window is restored,
    // and must not sound the alarm again.
    if (!event->spontaneous())
        AutoAudio();
}

bool MNAlarmDlg::CanClose()
{
    if (IsChecked(alarm_box::Snooze))
        mAnswer = AlarmAnswer::Snooze;
    else if (IsChecked(alarm_box::Disable))
        mAnswer = AlarmAnswer::Disable;
    return true;
}

bool MNAlarmDlg::HasElapsed(int minutes) const
{
    // Zero minutes switches the feature off. At 6 ticks a minute, 5 minutes have elapsed at ticks
    // 30, 60 and so on.
    return minutes > 0 && mTicks % (minutes * kTicksPerMinute) == 0;
}

void MNAlarmDlg::CountDown()
{
    ++mTicks;
    // Snoozing goes first: if both times fall on the same tick, the box closes without another
    // sound.
    if (HasElapsed(mPreferences.autoSnoozeMinutes))
        AutoSnooze();
    else if (HasElapsed(mPreferences.audioRepeatMinutes))
        AutoAudio();
}

void MNAlarmDlg::AutoAudio()
{
    if (!PlayAlarmSound()) {
        for (int beep = 0; beep < kBeeps; ++beep)
            Beep();
    }
    raise();
}

void MNAlarmDlg::AutoSnooze()
{
    mAnswer = AlarmAnswer::Snooze;
    EndDialog(Ctl::Ok);
}
