// The "Recurring Information" dialog: the pattern by which an entry recurs, and for most types its first and last day.
#pragma once

#include "rvdb/EntryTypes.h"
#include "rvdb/schedule/Recurrence.h"
#include "ui/MergeDialog.h"

class MNDateEdit;

class MNCyclicalInput : public MNMergeDialog
{
public:
    /// OK stores the new rule in `rule`, and Cancel leaves it alone. Clear ends the dialog as Cancel does, but takes
    /// the pattern, the start and the end out of `rule`.
    MNCyclicalInput(RecurrenceRule& rule, EntryType type, QWidget* parent);

protected:
    void SetupWindow() override;
    bool CanClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HasDateFields() const;
    void SetupDates();
    void ConnectDateField(int edit, int button, un_date_time& date, un_date_time none);
    bool ReadDates();

    void CmHandleIntervalInput();
    void CmHandleCycClearBtn();

    void setupChangeableAreas(const RecurrenceRule& rule);
    void SetupDayField(const RecurrenceRule& rule);
    void setupOccFld(const RecurrenceRule& rule);
    void SetupYearlyDate(const RecurrenceRule& rule);
    void FocusFirstField();
    bool ReadPattern(RecurrenceRule& rule);
    bool ReadDay(RecurrenceRule& rule);
    bool ReadYearlyDate(RecurrenceRule& rule);

    void setWkdayBtns(int weekdays);
    int CheckedWeekdays() const;

    RecurrenceRule& mResultRule;
    RecurrenceRule mRule;
    EntryType mType;
    RecurrencePattern mShown = RecurrencePattern::Daily;
};
