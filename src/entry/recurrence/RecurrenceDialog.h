// The "Recurring Information" dialog: the pattern by which an entry recurs, and for most types its first and last day.
#pragma once

#include "rvdb/EntryTypes.h"
#include "rvdb/format/DateFormat.h"
#include "rvdb/schedule/Recurrence.h"
#include "ui/MergeDialog.h"

class MNCyclicalInput : public MNMergeDialog
{
public:
    /// OK stores the new rule in `rule`, and Cancel leaves it alone. Clear ends the dialog as Cancel does, but takes
    /// the pattern, the start and the end out of `rule`.
    MNCyclicalInput(RecurrenceRule& rule, EntryType type, QWidget* parent);

protected:
    void SetupWindow() override;
    bool CanClose() override;
    void EvActivate() override;

private:
    /// The first or the last day.
    struct Bound
    {
        int edit;
        int button;
        un_date_time RecurrenceRule::*date;
        un_date_time none; ///< what "None" stands for
    };
    static const Bound kStart;
    static const Bound kEnd;

    bool HasBounds() const;
    void SetupBounds();
    void ShowBound(const Bound& bound, DateStyle style);
    bool ReadBound(const Bound& bound);
    void callupCalendar(const Bound& bound);
    bool CheckBounds();

    /// Whether a pattern other than the one shown was chosen; its fields are then shown instead.
    bool CmHandleIntervalInput();
    bool TakeChosenPattern();
    void CmHandleCycClearBtn();
    void OnListClosed(int id, std::function<void()> handler);
    void DropList(int id);
    void FocusFirstField();

    void setupChangeableAreas();
    void SetupWeekdays();
    void SetupDay();
    void setupOccFld();
    void SetupYearlyDate();

    bool ReadPattern();
    bool ReadWeekdays();
    bool ReadDay();
    bool ReadYearlyDate();
    void ReadOccurrence();

    void setWkdayBtns(unsigned weekdays);
    unsigned CheckedWeekdays() const;

    RecurrenceRule& mStored;
    RecurrenceRule mRule; ///< as the fields were last filled or read
    EntryType mType;
    bool mWasActive = false;
};
