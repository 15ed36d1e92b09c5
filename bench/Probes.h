// Looking at a database from below the storage engine.
#pragma once

#include "rvdb/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <string>
#include <vector>

/// SQLite alone on the same file: the baseline of a ratio.
SQLite::Database BareConnection(const MNDatabase& database, int flags = SQLite::OPEN_READONLY);

/// SQLite alone reading the ids of the addresses in name order, as a list does when it is opened.
void BareIdScan(const MNDatabase& database);

/// Counts something that the engine does on its connection, while it exists.
class EngineCount
{
public:
    Q_DISABLE_COPY_MOVE(EngineCount)

    int Count() const { return mCount; }

protected:
    explicit EngineCount(MNDatabase& database);
    ~EngineCount() = default;

    sqlite3* mConnection;
    int mCount = 0;
};

/// Counts the records that the engine reads while it exists.
class RecordReads : public EngineCount
{
public:
    explicit RecordReads(MNDatabase& database);
    ~RecordReads();
};

/// Counts the transactions in which the engine wrote, as each is committed, while it exists.
class Commits : public EngineCount
{
public:
    explicit Commits(MNDatabase& database);
    ~Commits();
};

/// The rows that adding entries wrote into a database, read once to be inserted again by SQLite alone.
class WrittenRows
{
public:
    explicit WrittenRows(const MNDatabase& filled);

    /// One by one, in one transaction, into an empty database with the engine's settings: the least SQLite does for
    /// adding those entries.
    void InsertInto(MNDatabase& empty) const;

private:
    // The rows of one table, ready to be bound.
    class Table
    {
    public:
        Table(const SQLite::Database& sql, const std::string& table, const std::string& order);
        void InsertInto(const SQLite::Database& sql) const;

    private:
        struct Value
        {
            int type;
            int size;
            std::int64_t number; // or where the bytes begin
        };

        void Add(const SQLite::Column& value);

        std::string mInsert;
        int mColumns = 0;
        std::vector<Value> mValues;
        std::string mBytes;
    };

    std::vector<Table> mTables;
};
