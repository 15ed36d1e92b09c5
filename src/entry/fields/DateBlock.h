// The date of an entry, which for an address is its follow-up, and what hangs on it: recurrence, alarm and Finish.
#pragma once

#include "entry/EditorPart.h"

class MNDateEdit;

class DateBlock : public EditorPart
{
public:
    explicit DateBlock(MNEntryModify& editor);

    void Fill() override;
    std::optional<int> Validate() override;

private:
    bool ParseDate();
    bool ConfirmPastDate() const;
    void ShowDate();
    void ShowReminders();
    void ClearReminders();
    void StartRecurring(const RecurrenceRule& rule);
    void switchToSingleDayEntry();

    void CmHandleCalDateBtn();
    void CmHandleAlarmBtn();
    void CmHandleRecurringBtn();
    void CmHandleFinishCurrentBtn();

    MNDateEdit& mEdit;
    int mTypedLimit;
    int mUsualWidth;
    un_date_time mDefaultDate;
};
