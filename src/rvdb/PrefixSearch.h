// Finds the entries in which one text begins with certain letters, for the fax phone book.
#pragma once

#include "rvdb/EntryRecord.h"
#include "rvdb/EntrySet.h"
#include "rvos/Status.h"

class MNDatabase;

/// Picks one of a record's own members.
using TextField = const QString& (*)(const EntryRecord& record);

/// Removes the entries whose `field` does not begin with `prefix`, in whatever case. No other field is read. After a
/// failure, those that could not be read are still there.
Status RvdbNarrowByPrefix(MNDatabase& database, MNEntrySet& entries, TextField field, const QString& prefix);
