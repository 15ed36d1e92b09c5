/*
 * Finds the alarms that have come due and settles each in the alarm file. Tick compares the clock
 * with the remembered next due time, and only then does a scan open the file, show the fresh
 * alarms one by one and write back what became of them. Ticks go on arriving while a box is open:
 * mDialog passes them to that box, and mScanning keeps a second scan from starting inside the
 * first.
 */
#include "app/alarms/AlarmWatcher.h"

#include "res/Strings.h"
#include "res/ids/Shell.h"
#include "rvdb/Database.h"
#include "rvos/Clock.h"
#include "rvos/Errors.h"
#include "workspace/Workspace.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QScopedValueRollback>

namespace {

void WakeScreenBlanker()
{
    constexpr auto kScreenSaver = "org.freedesktop.ScreenSaver";
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // The message is sent without waiting for a reply, so a missing screen saver service does not
    // hold up the alarm.
    QDBusConnection::sessionBus().send(QDBusMessage::createMethodCall(kScreenSaver, "/org/freedesktop/ScreenSaver",
                                                                      kScreenSaver, "SimulateUserActivity"));
}

bool IsDue(un_date_time due, un_date_time now)
{
    return RvosCompareDateTimes(due, now) <= 0;
}

bool ConfirmDisabling()
{
    return Accepted(RVErrorRecord::ShowMessage(Str::DisableFutureAlarms, {MessageIcon::Stop, MessageButtons::YesNo}));
}

} // namespace

bool IsFreshAlarm(const AlarmRecord& record, un_date_time now)
{
    // An urgent message never goes stale. Any other alarm does after a day: one due yesterday at
    // 9:00 is still fresh at 8:59 today, but not at 9:00.
    return record.kind == AlarmKind::UrgentMessage ||
           RvosGetMinuteNumber(now) - RvosGetMinuteNumber(record.due) < kMinutesPerDay;
}

void AlarmWatcher::Tick(MNDatabase& database)
{
    // After a failed update no new scan starts while the clock still gives the time of that
    // failure.
    const un_date_time now = RvosGetNow();
    if (mDialog) {
        mDialog->CountDown();
    } else if (!mScanning && IsDue(mNextAlarm, now) && mFailedAt != now) {
        const QScopedValueRollback scanning(mScanning, true);
        ScanAlarmFile(database);
    }
}

void AlarmWatcher::ScanAlarmFile(MNDatabase& database)
{
    RVAlarmFile file;
    // The next due time is left as it was, so the following tick tries to open the file again.
    if (Failed(file.Open(database.AlarmFilePath())))
        return;

    AlarmRecord record;
    // The clock is read anew for each record, because a box may have stood open for a long time in
    // between.
    while (!Failed(file.ReadNext(record))) {
        // The alarm stays due when it cannot be put off, and would come back at every tick.
        if (IsDue(record.due, RvosGetNow()) &&
            !Check(HandleDueAlarm(database, file, record), LoadString(Str::UpdatingAlarm)))
            mFailedAt = RvosGetNow();
    }
    // Asked for only after the loop, when the snoozed and advanced alarms have their new times.
    mNextAlarm = file.GetNextDueTime();
}

Status AlarmWatcher::HandleDueAlarm(MNDatabase& database, RVAlarmFile& file, const AlarmRecord& record)
{
    // Only an occurrence may have gone with a change of its entry's rule; any other alarm shows as it stands.
    const bool isWanted =
        IsFreshAlarm(record, RvosGetNow()) && (record.kind != AlarmKind::Recurring || database.IsAlarmStillDue(record));
    // An unwanted alarm is treated as if the user had cleared it, so it moves on without being
    // shown.
    const AlarmAnswer answer = isWanted ? ShowAlarm(database, record) : AlarmAnswer::Clear;
    if (answer == AlarmAnswer::Snooze)
        return file.Snooze(record, database.User().preferences.snoozeMinutes);
    // The question comes up only after Disable, and a No leaves the alarm merely cleared.
    return file.Advance(record, answer == AlarmAnswer::Disable && ConfirmDisabling(), database.Calendar());
}

AlarmAnswer AlarmWatcher::ShowAlarm(const MNDatabase& database, const AlarmRecord& record)
{
    WakeScreenBlanker();
    // The box would be minimized along with the window that owns it.
    QWidget& frame = *Workspace::Current().Frame().MainWindow();
    frame.setWindowState(frame.windowState() & ~Qt::WindowMinimized);

    MNAlarmDlg dialog(record, database.User().preferences);
    // Declared after the dialog, so the pointer is reset before the dialog is destroyed and no
    // tick can reach a dead box.
    const QScopedValueRollback shown(mDialog, &dialog);
    dialog.Execute();
    return dialog.GetAnswer();
}
