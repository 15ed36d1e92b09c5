/*
 * Gives callers the open database, or an entry's summary from it, and answers with null or nothing
 * instead of an error.
 */
#include "links/OpenDatabase.h"

#include "rvdb/Database.h"
#include "rvdb/Entry.h"
#include "workspace/Workspace.h"

MNDatabase* FindOpenDatabase()
{
    MNDatabase* database = Workspace::Current().Session().Database();
    return database && database->IsOpen() ? database : nullptr;
}

std::optional<EntryRecord> ReadViewableEntry(EntryId id)
{
    MNDatabase* database = FindOpenDatabase();
    if (!database)
        return std::nullopt;
    MNEntry entry(*database);
    if (Failed(entry.Read(id, ReadParts::Summary)) || !entry.CanView())
        return std::nullopt;
    // The entry object is local, so its record can be moved out.
    return std::move(entry.Record());
}
