#include "ui/progress/SelectThermoDialog.h"

#include "platform/CursorScope.h"
#include "rvdb/Database.h"
#include "rvdb/Entry.h"
#include "workspace/SelectionMgr.h"
#include "workspace/Workspace.h"

#include <QDeadlineTimer>

#include <chrono>
#include <utility>

namespace {

// Entries are committed many at a time, since a commit costs far more than a change.
constexpr std::chrono::milliseconds kBatchTime{100};

} // namespace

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
    auto next = selected.begin();
    int begun = 0;
    int succeeded = 0;
    while (next != selected.end() && !Failed(feedback.ReportProgress(begun + 1, selected.Count()))) {
        int succeededInBatch = 0;
        const Status status = mEntry.Database().Transact([&] {
            const QDeadlineTimer batchEnd(kBatchTime);
            const int batchLimit = 2 * begun + 1; // the first batches are small, so that a short run shows its steps
            do {
                succeededInBatch += Failed(Apply(*next++)) ? 0 : 1;
            } while (++begun < batchLimit && next != selected.end() && !batchEnd.hasExpired());
            return Status::Ok;
        });
        if (Failed(status))
            return selected.Count() - succeeded; // the file cannot be written, so the rest would fail too
        succeeded += succeededInBatch;
    }
    return begun - succeeded;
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
