// The "Timing Information" dialog: when an entry's stop watch was started, and whether it runs.
#pragma once

#include "rvos/DateTime.h"
#include "ui/Dialog.h"

struct EntryRecord;
struct EntryTemplate;

class MNTimingInfoDlg : public MNDialog
{
public:
    /// OK changes the record. In a Multiple Modify the fields start as "Unchanged", and OK also fills in `changes`.
    MNTimingInfoDlg(EntryRecord& record, EntryTemplate* changes, QWidget* parent);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    bool IsUnchanged(int field) const;
    bool parseStartDateInput();
    bool parseStartTimeInput();
    bool CheckEarliestStart();
    void callupCalendar();
    void callupTimeControl();
    void setTimerData();

    EntryRecord& mRecord;
    EntryTemplate* mChanges;
    un_date_time mStart;
};
