#include "ui/progress/SelectThermoDialog.h"

#include "platform/CursorScope.h"
#include "rvdb/Entry.h"
#include "workspace/SelectionMgr.h"
#include "workspace/Workspace.h"

#include <utility>

MNSelectThermoDlg::MNSelectThermoDlg(MNEntry& entry, EntryOperation operation, QWidget* parent)
    : MNThermoDialogBase(Help::Contents, parent), mEntry(entry), mOperation(std::move(operation))
{
}

int MNSelectThermoDlg::Run()
{
    return CurrentSelection().Count() > 1 ? Execute() : ForEachEntrySelected();
}

int MNSelectThermoDlg::ForEachEntrySelected()
{
    const CursorScope hourglass;

    // A copy, because the operation and the events that come through may change the selection.
    const MNEntrySet selected = CurrentSelection().GetSelectedSet();
    RVTaskFeedbackProtocol& feedback = isVisible() ? Feedback() : SilentFeedback();
    int begun = 0;
    int failures = 0;
    for (const EntryId id : selected) {
        if (Failed(feedback.ReportProgress(++begun, selected.Count())))
            break;
        if (Failed(Apply(id)))
            ++failures;
    }
    return failures;
}

Status MNSelectThermoDlg::Apply(EntryId id)
{
    Status status = mEntry.Read(id, ReadParts::All, LockMode::Exclusive);
    if (!Failed(status))
        status = mOperation(mEntry);
    if (Failed(status))
        mEntry.Unlock();
    return status;
}
