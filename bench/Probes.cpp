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

} // namespace

SQLite::Database BareConnection(const MNDatabase& database, int flags)
{
    return {QFile::encodeName(MNDatabase::DataFile(database.Path(), database.Name())).constData(),
            flags | SQLite::OPEN_NOMUTEX};
}

void BareIdScan(const MNDatabase& database)
{
    const SQLite::Database sql = BareConnection(database);
    SQLite::Statement ids(sql, "SELECT id FROM entries INDEXED BY addresses_by_name WHERE type = 3 ORDER BY name_key");
    while (ids.executeStep())
        benchmark::DoNotOptimize(ids.getColumn(0).getInt());
}

RecordReads::RecordReads(MNDatabase& database) : mConnection(database.GetStore().Sql().getHandle())
{
    sqlite3_trace_v2(mConnection, SQLITE_TRACE_STMT, CountRecordRead, &mCount);
}

RecordReads::~RecordReads()
{
    sqlite3_trace_v2(mConnection, 0, nullptr, nullptr);
}
