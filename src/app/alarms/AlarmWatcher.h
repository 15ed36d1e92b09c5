// Shows the user's alarms when they fall due, then snoozes or retires them.
#pragma once

#include "app/alarms/AlarmDialog.h"
#include "rvdb/schedule/AlarmFile.h"

#include <optional>

class MNDatabase;

/// An alarm that was missed by a day or more is not worth showing; an urgent message always is.
bool IsFreshAlarm(const AlarmRecord& record, un_date_time now);

class AlarmWatcher
{
public:
    void SetNextAlarm(un_date_time due) { mNextAlarm = due; }
    bool IsShowingAlarm() const { return mDialog != nullptr; }

    /// Scans the alarm file if the next alarm is due. The ticks that come while an alarm is shown go to its dialog.
    void Tick(MNDatabase& database);

private:
    void ScanAlarmFile(MNDatabase& database);
    Status HandleDueAlarm(MNDatabase& database, RVAlarmFile& file, const AlarmRecord& record);
    AlarmAnswer ShowAlarm(const MNDatabase& database, const AlarmRecord& record);

    un_date_time mNextAlarm = RecurrenceRule::kNever;
    std::optional<un_date_time> mFailedAt; ///< the minute in which the file could not be updated
    bool mScanning = false;
    MNAlarmDlg* mDialog = nullptr;
};
