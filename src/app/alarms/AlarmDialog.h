// Shows one alarm, sounds it, and asks what is to become of it.
#pragma once

#include "rvdb/schedule/AlarmFile.h"
#include "rvdb/system/UserRecord.h"
#include "ui/Dialog.h"

enum class AlarmAnswer { Clear, Snooze, Disable };

class MNAlarmDlg : public MNDialog
{
    Q_OBJECT

public:
    MNAlarmDlg(const AlarmRecord& record, const MNSysUserInfo& preferences);

    /// Closing the box without OK clears the alarm.
    AlarmAnswer GetAnswer() const { return mAnswer; }
    /// One tick of the main timer has passed: it may be time to sound again, or to snooze unasked.
    void CountDown();

protected:
    void SetupWindow() override;
    bool CanClose() override;
    void showEvent(QShowEvent* event) override;

private:
    QString AlarmLine() const;
    QString PersonLine() const;
    bool HasElapsed(int minutes) const;
    void AutoAudio();
    void AutoSnooze();

    AlarmRecord mRecord;
    MNSysUserInfo mPreferences;
    AlarmAnswer mAnswer = AlarmAnswer::Clear;
    int mTicks = 0;
};
