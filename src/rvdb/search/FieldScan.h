// Tests many entries by a few of their fields, without reading their records. Private to rvdb.
#pragma once

#include "rvdb/EntryRecord.h"
#include "rvdb/EntrySet.h"
#include "rvos/Status.h"
#include "rvos/TaskFeedback.h"

#include <functional>
#include <vector>

class MNDatabase;

struct FieldTest
{
    EntryRecord& record;             ///< receives each entry in turn
    std::vector<const void*> fields; ///< the members of `record` that are read
    std::function<bool()> passes;
};

/// Removes the entries that fail the test. Works in short transactions, with the feedback between them.
Status NarrowByScan(MNDatabase& database, MNEntrySet& entries, const FieldTest& test, RVTaskFeedbackProtocol& feedback);

/// The same when the test fails for every entry but the addresses whose name key begins with `prefix`: it reads only
/// those, in name order.
Status NarrowByNamePrefix(MNDatabase& database, MNEntrySet& entries, const QString& prefix, const FieldTest& test,
                          RVTaskFeedbackProtocol& feedback);

/// Calls `scan` with ranges of ids that together hold every member of `entries`, which it may change meanwhile: single
/// ids where the members are few among the rows, long ranges where they are many. Each call is a transaction of its
/// own, and the feedback hears of the progress between them.
Status ScanInSteps(MNDatabase& database, const MNEntrySet& entries,
                   const std::function<void(EntryId first, EntryId last)>& scan, RVTaskFeedbackProtocol& feedback);
