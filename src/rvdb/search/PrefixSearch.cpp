/*
 * Narrows a set to the entries whose chosen text field begins with a prefix, whatever the case; an
 * empty prefix keeps all.
 */
#include "rvdb/PrefixSearch.h"

#include "rvdb/search/FieldScan.h"

Status RvdbNarrowByPrefix(MNDatabase& database, MNEntrySet& entries, TextField field, const QString& prefix)
{
    if (prefix.isEmpty())
        return Status::Ok;
    EntryRecord record;
    const QString& text = field(record);
    const auto begins = [&] { return text.startsWith(prefix, Qt::CaseInsensitive); };
    return NarrowByScan(database, entries, {record, {&text}, begins}, SilentFeedback());
}
