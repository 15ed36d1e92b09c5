/*
 * Counts what the storage engine does on its own SQLite connection, and repeats some of its work
 * with SQLite alone as a baseline. The counters install a callback when they are made and take it
 * away when destroyed, so the database must outlive them. A connection holds one callback of each
 * kind, so two counters of the same kind on one database would displace each other. The written
 * rows are copied into memory once and can then be inserted into several empty databases.
 */
#include "Probes.h"

#include "rvdb/store/Store.h"

#include <QFile>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string_view>

namespace {

// Every statement that reads a record begins so.
int CountRecordRead(unsigned /*event*/, void* reads, void* /*statement*/, void* sql)
{
    *static_cast<int*>(reads) += std::string_view(static_cast<const char*>(sql)).starts_with("SELECT revision") ? 1 : 0;
    return 0;
}

int CountCommit(void* commits)
{
    ++*static_cast<int*>(commits);
    return 0; // lets it commit
}

} // namespace

SQLite::Database BareConnection(const MNDatabase& database, int flags)
{
    // Opened without SQLite's own locking, so a connection must not be used by two threads at
    // once.
    return {QFile::encodeName(MNDatabase::DataFile(database.Path(), database.Name())).constData(),
            flags | SQLite::OPEN_NOMUTEX};
}

void BareIdScan(const MNDatabase& database)
{
    const SQLite::Database sql = BareConnection(database);
    // INDEXED BY makes the statement fail if that index cannot be used, where SQLite would
    // otherwise quietly choose a slower way.
    SQLite::Statement ids(sql, "SELECT id FROM entries INDEXED BY addresses_by_name WHERE type = 3 ORDER BY name_key");
    while (ids.executeStep())
        benchmark::DoNotOptimize(ids.getColumn(0).getInt());
}

EngineCount::EngineCount(MNDatabase& database) : mConnection(database.GetStore().Sql().getHandle()) {}

RecordReads::RecordReads(MNDatabase& database) : EngineCount(database)
{
    // SQLite keeps the address of mCount, so the counter must stay where it is until the
    // destructor ends the trace.
    sqlite3_trace_v2(mConnection, SQLITE_TRACE_STMT, CountRecordRead, &mCount);
}

RecordReads::~RecordReads()
{
    sqlite3_trace_v2(mConnection, 0, nullptr, nullptr);
}

Commits::Commits(MNDatabase& database) : EngineCount(database)
{
    sqlite3_commit_hook(mConnection, CountCommit, &mCount);
}

Commits::~Commits()
{
    sqlite3_commit_hook(mConnection, nullptr, nullptr);
}

WrittenRows::WrittenRows(const MNDatabase& filled)
{
    const SQLite::Database sql = BareConnection(filled);
    // InsertInto follows the order of mTables, so the entries are written before the rows derived
    // from them.
    mTables.emplace_back(sql, "entries", "id");
    for (const char* derived : {"item_use", "phone_numbers", "words_pending"})
        mTables.emplace_back(sql, derived, "entry");
}

void WrittenRows::InsertInto(MNDatabase& empty) const
{
    Store& store = empty.GetStore();
    store.WithLargeCache([&] {
        SQLite::Transaction transaction(store.Sql());
        for (const Table& table : mTables)
            table.InsertInto(store.Sql());
        // Without this the transaction would be rolled back when it goes out of scope.
        transaction.commit();
    });
}

WrittenRows::Table::Table(const SQLite::Database& sql, const std::string& table, const std::string& order)
    : mInsert("INSERT INTO " + table)
{
    SQLite::Statement rows(sql, "SELECT * FROM " + table + " ORDER BY " + order);
    mColumns = rows.getColumnCount();
    // Three columns give "VALUES(?, ?, ?)". No column is named, so both databases must have the
    // same columns in the same order.
    for (int column = 0; column < mColumns; ++column)
        mInsert += column == 0 ? " VALUES(?" : ", ?";
    mInsert += ')';
    while (rows.executeStep()) {
        for (int column = 0; column < mColumns; ++column)
            Add(rows.getColumn(column));
    }
}

void WrittenRows::Table::InsertInto(const SQLite::Database& sql) const
{
    SQLite::Statement insert(sql, mInsert);
    // The values of all rows lie in one sequence, and each mColumns of them make a row. SQLite
    // numbers parameters from 1, hence the increment before each binding.
    int column = 0;
    for (const Value& value : mValues) {
        if (value.type == SQLITE_INTEGER)
            insert.bind(++column, value.number);
        else if (value.type == SQLITE_TEXT)
            insert.bindNoCopy(++column, &mBytes[value.number]);
        else
            insert.bindNoCopy(++column, &mBytes[value.number], value.size);
        if (column == mColumns) {
            insert.exec();
            insert.reset();
            column = 0;
        }
    }
}

void WrittenRows::Table::Add(const SQLite::Column& value)
{
    if (value.isInteger()) {
        mValues.push_back({SQLITE_INTEGER, 0, value.getInt64()});
    } else {
        // Notes an offset and not a pointer, because mBytes may move as it grows.
        mValues.push_back({value.getType(), value.getBytes(), std::ssize(mBytes)});
        // The zero ends the text, which is bound later without its length. After "ab" at offset 0,
        // the next value begins at 3.
        mBytes += value.getString() + '\0';
    }
}
