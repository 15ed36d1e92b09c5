#include "rvdb/search/FieldScan.h"

#include "rvdb/Database.h"
#include "rvdb/store/EntryTable.h"

#include <algorithm>

namespace {

constexpr EntryId kIdsPerStep = 20'000;
/// Fetching one row by its id is cheaper than passing over this many.
constexpr int kRowsPerFetch = 100;

} // namespace

Status NarrowByScan(MNDatabase& database, MNEntrySet& entries, const FieldTest& test, RVTaskFeedbackProtocol& feedback)
{
    const auto visit = [&] {
        if (entries.Contains(test.record.id) && !test.passes())
            entries.Remove(test.record.id);
    };
    const auto scan = [&](EntryId first, EntryId last) {
        EntryTable(database.GetStore()).Scan(first, last, test.record, test.fields, visit);
    };
    return ScanInSteps(database, entries, scan, feedback);
}

Status ScanInSteps(MNDatabase& database, const MNEntrySet& entries,
                   const std::function<void(EntryId first, EntryId last)>& scan, RVTaskFeedbackProtocol& feedback)
{
    if (entries.IsEmpty())
        return Status::Ok;
    // New entries get ever higher ids, so the highest stands for the number of rows, and costs no pass over them.
    EntryId rows = kNoEntry;
    const Status counted = database.Look([&] {
        rows = EntryTable(database.GetStore()).HighestId();
        return Status::Ok;
    });
    if (Failed(counted))
        return counted;
    const EntryId step = entries.Count() < rows / kRowsPerFetch ? 1 : kIdsPerStep;

    for (EntryId first = entries.Next(); first != kNoEntry; first = entries.Next(first + step - 1)) {
        EntryId highest = kNoEntry;
        Status status = database.Look([&] {
            scan(first, first + step - 1);
            highest = EntryTable(database.GetStore()).HighestId();
            return Status::Ok;
        });
        if (!Failed(status))
            status = feedback.ReportProgress(std::min(first + step, highest), highest);
        if (Failed(status))
            return status;
    }
    return Status::Ok;
}
