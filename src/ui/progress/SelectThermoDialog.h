// Runs an operation on every selected entry, under a progress dialog if there are several.
#pragma once

#include "rvdb/EntryTypes.h"
#include "ui/progress/ThermoDialog.h"
#include "workspace/WorkspaceFrame.h"

class MNSelectThermoDlg : public MNThermoDialogBase
{
    Q_OBJECT

public:
    /// Each selected entry is read into `entry`, with a lock, before the operation runs on it. The operation runs
    /// inside MNDatabase::Transact, and must not show a dialog of its own.
    MNSelectThermoDlg(MNEntry& entry, EntryOperation operation, QWidget* parent);

    /// Shows the dialog for two entries or more. Returns the number of failures; a cancel is none.
    int Run();
    /// The loop itself. While the dialog is not shown it lets no events through.
    int ForEachEntrySelected();

protected:
    int RunTask() override { return ForEachEntrySelected(); }

private:
    Status Apply(EntryId id);

    MNEntry& mEntry;
    EntryOperation mOperation;
};
