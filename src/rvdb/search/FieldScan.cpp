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
            EntryTable table(database.GetStore());
            table.Scan(first, first + step - 1, test.record, test.fields, visit);
            highest = table.HighestId();
            return Status::Ok;
        });
        if (!Failed(status))
            status = feedback.ReportProgress(std::min(first + step, highest), highest);
        if (Failed(status))
            return status;
    }
    return Status::Ok;
}
