// Steps that the editor and its link lists both take with a stored entry.
#pragma once

#include "rvdb/Entry.h"

/// Reads the whole entry and locks it, waiting a moment for one that is in use.
Status ReadForChange(MNEntry& entry, EntryId id);

/// Asks the user whether "this entry" is to be deleted.
bool ConfirmDeletingEntry();
