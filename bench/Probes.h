// Looking at a database from below the storage engine.
#pragma once

#include "rvdb/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>

/// SQLite alone on the same file: the baseline of a ratio.
SQLite::Database BareConnection(const MNDatabase& database, int flags = SQLite::OPEN_READONLY);

/// SQLite alone reading the ids of the addresses in name order, as a list does when it is opened.
void BareIdScan(const MNDatabase& database);

/// Counts the records that the engine reads while it exists.
class RecordReads
{
public:
    explicit RecordReads(MNDatabase& database);
    ~RecordReads();
    Q_DISABLE_COPY_MOVE(RecordReads)

    int Count() const { return mCount; }

private:
    sqlite3* mConnection;
    int mCount = 0;
};
