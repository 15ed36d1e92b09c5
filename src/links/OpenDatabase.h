// Other programs call at any time: before the login, and while one database is being changed for another.
#pragma once

#include "rvdb/EntryRecord.h"

#include <optional>

class MNDatabase;

/// Null when none is open.
MNDatabase* FindOpenDatabase();

/// The summary of an entry of the open database; nothing unless it is there and the user may view it.
std::optional<EntryRecord> ReadViewableEntry(EntryId id);
