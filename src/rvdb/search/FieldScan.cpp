/*
 * Narrows a set of entries by loading a few fields of each row into the one record that the test
 * looks at. NarrowByScan goes through the ids by way of ScanInSteps, and NarrowByNamePrefix
 * through the names in order. Both work in steps, and a failed look or a failure status from the
 * feedback ends them between two steps.
 */
#include "rvdb/search/FieldScan.h"

#include "rvdb/Database.h"
#include "rvdb/store/EntryTable.h"

#include <QList>

#include <algorithm>

namespace {

constexpr EntryId kIdsPerStep = 20'000;
constexpr int kNamesPerStep = 20'000;
/// Fetching one row by its id is cheaper than passing over this many.
constexpr int kRowsPerFetch = 100;

// The first text after every one that begins with `prefix`, in the order of their UTF-8 bytes, which is that of their
// code points; empty when there is none.
QString AfterAllBeginning(QStringView prefix)
{
    constexpr uint kLast = 0x10FFFF;
    constexpr uint kBeforeSurrogates = 0xD7FF;
    constexpr uint kAfterSurrogates = 0xE000;
    QList<uint> characters = prefix.toUcs4();
    while (!characters.isEmpty() && characters.back() == kLast)
        characters.removeLast();
    // An empty prefix, or one made up of the highest code point alone, has no upper bound.
    if (characters.isEmpty())
        return {};
    uint& last = characters.back();
    // "ab" becomes "ac". The surrogates are not characters, so the step from 0xD7FF skips them.
    last = last == kBeforeSurrogates ? kAfterSurrogates : last + 1;
    QString after;
    for (const uint character : characters)
        after += QStringView(QChar::fromUcs4(character));
    return after;
}

} // namespace

Status NarrowByScan(MNDatabase& database, MNEntrySet& entries, const FieldTest& test, RVTaskFeedbackProtocol& feedback)
{
    // A range also covers rows outside the set, which are passed over without running the test.
    const auto visit = [&] {
        if (entries.Contains(test.record.id) && !test.passes())
            entries.Remove(test.record.id);
    };
    const auto scan = [&](EntryId first, EntryId last) {
        EntryTable(database.GetStore()).Scan(first, last, test.record, test.fields, visit);
    };
    return ScanInSteps(database, entries, scan, feedback);
}

Status NarrowByNamePrefix(MNDatabase& database, MNEntrySet& entries, const QString& prefix, const FieldTest& test,
                          RVTaskFeedbackProtocol& feedback)
{
    EntryId rows = kNoEntry;
    Status status = database.Look([&] {
        rows = EntryTable(database.GetStore()).HighestId();
        return Status::Ok;
    });
    // Without an upper bound the names cannot be limited to the prefix, so the scan by id takes
    // over. It does so too for small sets: with 50,000 rows, for fewer than 500 entries.
    const QString before = AfterAllBeginning(prefix);
    // A few entries are fetched faster one by one.
    if (Failed(status) || before.isEmpty() || entries.Count() < rows / kRowsPerFetch)
        return Failed(status) ? status : NarrowByScan(database, entries, test, feedback);

    // Entries that the name scan never reaches must drop out, so those that pass are gathered
    // apart. They replace `entries` only after the last step, so a failure on the way leaves it
    // unchanged.
    MNEntrySet passed;
    const auto visit = [&] {
        if (entries.Contains(test.record.id) && test.passes())
            passed.Add(test.record.id);
    };
    EntryTable::NamePosition position{prefix};
    // A step that reads less than its limit is the last: 45,000 names take steps of 20,000, 20,000
    // and 5,000.
    for (int done = 0, read = kNamesPerStep; read == kNamesPerStep;) {
        status = database.Look([&] {
            read = EntryTable(database.GetStore())
                       .ScanNames(position, before, kNamesPerStep, test.record, test.fields, visit);
            return Status::Ok;
        });
        done += read;
        if (!Failed(status))
            status = feedback.ReportProgress(done, std::max(done, entries.Count()));
        if (Failed(status))
            return status;
    }
    entries = std::move(passed);
    return Status::Ok;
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
    // With a million rows, fewer than 10,000 members are fetched one at a time.
    const EntryId step = entries.Count() < rows / kRowsPerFetch ? 1 : kIdsPerStep;

    // Asks the set anew for each start, so gaps without members are skipped and `scan` may remove
    // entries meanwhile.
    for (EntryId first = entries.Next(); first != kNoEntry; first = entries.Next(first + step - 1)) {
        EntryId highest = kNoEntry;
        Status status = database.Look([&] {
            scan(first, first + step - 1);
            // Read again in each step, since rows can be added between the transactions. The last
            // range may reach beyond it, hence the minimum below.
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
