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
    const bool isSparse = entries.Count() < database.EntriesOfKind(EntryKind::Any).Count() / kRowsPerFetch;
    const EntryId step = isSparse ? 1 : kIdsPerStep;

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
