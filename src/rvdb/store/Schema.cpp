/*
 * Creates the tables of a database file, checks that a file has them, and reads and writes its
 * single row of options. The check builds the same schema in memory through ReadModel and compares
 * descriptions of both, so the CREATE statements here are the only definition of a valid file.
 * CheckVersion looks at the header alone, and CheckSchema goes on from there to the options and
 * the tables. Failures inside a query leave as exceptions, which the store's transaction turns
 * into a status.
 */
#include "rvdb/store/Schema.h"

#include "rvdb/store/EntryTable.h"
#include "rvdb/store/FieldValues.h"
#include "rvdb/store/Store.h"

#include <QStringList>

#include <string>

namespace {

constexpr int kApplicationId = 0x52564142; // "RVAB"
// Raising this does not by itself admit older files: CheckSchema compares them with the statements
// below, so a column renamed, added or moved there makes existing files Damaged.
constexpr int kSchemaVersion = 1;

// Type 3 is an address and type 6 a phone call; audience 2 is everyone.
constexpr const char* kEntryIndexes = R"(
    CREATE INDEX addresses_by_name ON entries(name_key) WHERE type = 3;
    CREATE INDEX addresses_by_company ON entries(company_key) WHERE type = 3;
    CREATE INDEX addresses_by_zip ON entries(zip_key) WHERE type = 3;
    CREATE INDEX entries_by_type ON entries(type, date_key, name_key);
    CREATE INDEX entries_by_date ON entries(date_key);
    CREATE INDEX entries_by_modified ON entries(modified);
    CREATE INDEX calls_by_kind ON entries(type, call_incoming, call_status) WHERE type = 6;
    CREATE INDEX recurring_entries ON entries(recurrence) WHERE recurrence <> x'';
    CREATE INDEX entries_with_alarm ON entries(id, revision, modified, alarm) WHERE alarm & 2047 <> 2047;
    CREATE INDEX finished_entries ON entries(finished) WHERE finished = 1;
    CREATE INDEX guarded_entries ON entries(owner, view_audience, view_list, modify_audience, modify_list)
        WHERE view_audience <> 2;
)";

// EntryTable inserts into phone_numbers, item_use and words_pending by position, so the order of
// their columns must not change on its own. The rowid in `words` is the id of the entry. In the
// tables WITHOUT ROWID the key is the whole row, which makes a duplicate impossible.
constexpr const char* kEntryTables = R"(
    CREATE TABLE links(entry INTEGER, other INTEGER, PRIMARY KEY(entry, other)) WITHOUT ROWID;
    CREATE TABLE phone_numbers(number TEXT, entry INTEGER, PRIMARY KEY(number, entry)) WITHOUT ROWID;
    CREATE TABLE item_use(kind INTEGER, number INTEGER, owner INTEGER, entry INTEGER,
                          PRIMARY KEY(kind, number, owner, entry)) WITHOUT ROWID;
    CREATE VIRTUAL TABLE words USING fts5(text, tokenize = ascii, detail = none, columnsize = 0);
    CREATE TABLE words_pending(entry INTEGER PRIMARY KEY, size INTEGER);
    CREATE TABLE changes(sequence INTEGER PRIMARY KEY, entry INTEGER);
)";

// The CHECK allows one row of options at most, and CheckSchema demands that it is there.
// ReadOptions and WriteOptions go by the order of these columns.
constexpr const char* kDatabaseTables = R"(
    CREATE TABLE options(id INTEGER PRIMARY KEY CHECK(id = 1), password TEXT, quarter_start INTEGER, networked INTEGER,
                         emulates_network INTEGER, non_members_may_view INTEGER, non_members_may_add INTEGER,
                         default_rights INTEGER, manager INTEGER, manager_index INTEGER, system_id INTEGER,
                         system_location TEXT);
    CREATE TABLE members(number INTEGER PRIMARY KEY, login TEXT UNIQUE COLLATE NOCASE, may_index_text INTEGER);
    CREATE TABLE saved_searches(login TEXT COLLATE NOCASE, name TEXT, criteria TEXT, PRIMARY KEY(login, name));
)";

constexpr const char* kListTables = R"(
    CREATE TABLE items(kind INTEGER, owner INTEGER, number INTEGER, name TEXT, description TEXT, is_resource INTEGER,
                       is_user INTEGER, PRIMARY KEY(owner, kind, number)) WITHOUT ROWID;
    CREATE TABLE item_members(kind INTEGER, owner INTEGER, number INTEGER, member INTEGER,
                              PRIMARY KEY(owner, kind, number, member)) WITHOUT ROWID;
    CREATE TABLE item_defaults(user INTEGER, role INTEGER, kind INTEGER, owner INTEGER, number INTEGER,
                               PRIMARY KEY(user, role, kind, number)) WITHOUT ROWID;
    CREATE TABLE labels(list INTEGER, position INTEGER, text TEXT, PRIMARY KEY(list, position)) WITHOUT ROWID;
    CREATE TABLE address_formats(id INTEGER PRIMARY KEY, name TEXT, labels TEXT, layout BLOB);
)";

// A line for each column of the table.
constexpr const char* kTableShape = "SELECT printf('%s.%s %s %d %d', t.name, c.name, c.type, c.pk, c.\"notnull\") "
                                    "FROM sqlite_schema AS t, pragma_table_info(t.name) AS c "
                                    "WHERE t.type = 'table' AND t.name = ? ORDER BY c.cid";

// One line for the index: its table, whether it is unique or partial, and its columns in order.
constexpr const char* kIndexShape =
    "SELECT printf('%s on %s %d %d:', i.name, i.tbl_name, l.\"unique\", l.partial) || "
    "(SELECT group_concat(key, ',') FROM (SELECT printf(' %s %d %s', x.name, x.\"desc\", x.coll) AS key "
    "FROM pragma_index_xinfo(i.name) AS x WHERE x.key ORDER BY x.seqno)) "
    "FROM sqlite_schema AS i, pragma_index_list(i.tbl_name) AS l "
    "WHERE i.type = 'index' AND i.name = ? AND l.name = i.name";

// The shape of each of the given tables or indexes, in order. One wrong letter in a column's name leaves a file that
// SQLite reads without complaint, and not one entry that can be read or written; a missing index, one whose lists
// cannot be read at all.
QStringList Describe(Store& store, const char* shape, const QStringList& names)
{
    // A name that is not in the file adds no line, so the list comes out shorter than the expected
    // one and the comparison fails.
    QStringList lines;
    for (const QString& name : names) {
        for (SqlQuery row = store.Query(shape, name); row.Step();)
            lines += row.Text(0);
    }
    return lines;
}

// Only the tables and indexes that this version makes are compared: tables, views, indexes and triggers that the owner
// of the file added with other tools are theirs, and are left as they are.
Status CheckTablesAndIndexes(Store& store)
{
    QStringList tables;
    QStringList indexes;
    QStringList expected;
    // The names come from the model, never from the file, and this is what leaves foreign tables
    // out of the comparison.
    const Status status = ReadModel([&](Store& model) {
        // This also lists tables that SQLite makes by itself, such as sqlite_sequence for
        // AUTOINCREMENT and those behind the fts5 table, so a file must have them too.
        for (SqlQuery row = model.Query("SELECT type, name FROM sqlite_schema WHERE type IN ('table', 'index') "
                                        "ORDER BY name");
             row.Step();)
            (row.Text(0) == u"table" ? tables : indexes) += row.Text(1);
        expected = Describe(model, kTableShape, tables) + Describe(model, kIndexShape, indexes);
    });
    if (Failed(status))
        return status;
    // Both sides describe the same names in the same order, tables before indexes, so comparing
    // the lists line by line is enough.
    return Describe(store, kTableShape, tables) + Describe(store, kIndexShape, indexes) == expected ? Status::Ok
                                                                                                    : Status::Damaged;
}

} // namespace

// Expects a database without these tables: a CREATE for one that exists throws, and the
// transaction around the call is rolled back.
void CreateSchema(Store& store)
{
    SQLite::Database& sql = store.Sql();
    sql.exec("PRAGMA application_id = " + std::to_string(kApplicationId));
    sql.exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
    // Must come before the loop, whose first statements put indexes on `entries`.
    sql.exec(EntryTable::CreateStatement());
    for (const char* statements : {kEntryIndexes, kEntryTables, kDatabaseTables, kListTables})
        sql.exec(statements);
}

Status ReadModel(const std::function<void(Store& model)>& read)
{
    // Lives for this call only, so `read` must copy out whatever it wants to keep.
    Store model;
    Status status = model.Open(":memory:");
    // The tables are made in a write transaction of their own, which is committed before `read`
    // gets its read transaction.
    if (!Failed(status))
        status = model.Write([&] { CreateSchema(model); });
    return Failed(status) ? status : model.Read([&] { read(model); });
}

Status CheckVersion(Store& store)
{
    // Checked first, because user_version means nothing in a file of another application.
    if (store.Scalar("PRAGMA application_id") != kApplicationId)
        return Status::Damaged;
    // Only a higher number is refused: with kSchemaVersion at 1, a file marked 2 is NewerVersion,
    // while 0 and 1 pass.
    return store.Scalar("PRAGMA user_version") > kSchemaVersion ? Status::NewerVersion : Status::Ok;
}

Status CheckSchema(Store& store)
{
    // Comes before any query on our tables, which a foreign file need not have.
    if (const Status status = CheckVersion(store); Failed(status))
        return status;
    if (store.Scalar("SELECT count(*) FROM options") != 1)
        return Status::Damaged;
    return CheckTablesAndIndexes(store);
}

DatabaseOptions ReadOptions(Store& store)
{
    SqlQuery row = store.Query("SELECT * FROM options");
    // Carries no SQLite error code, so the store reports it as Damaged.
    if (!row.Step())
        throw SQLite::Exception("the options are missing");

    DatabaseOptions options;
    QString password;
    // Column 0 is the id, which is always 1 and is not loaded.
    int column = 1;
    // The fold runs from left to right, so the arguments must stand in the order of the table's
    // columns: the password is column 1, quarterStart 2, and so on to systemLocation at 11. The
    // type of each field picks its LoadField.
    const auto load = [&](auto&... fields) { (LoadField(row, column++, fields), ...); };
    load(password, options.quarterStart, options.networked, options.emulatesNetwork, options.nonMembersMayView,
         options.nonMembersMayAdd, options.defaultRights, options.manager, options.managerIndex, options.systemId,
         options.systemLocation);
    // The column holds the text of the hash. Latin-1 in both directions keeps its bytes as
    // WriteOptions stored them.
    options.password = VerifyPassword(password.toLatin1());
    return options;
}

void WriteOptions(Store& store, const DatabaseOptions& options)
{
    // The fixed id of 1 makes this replace the one row as a whole, so `options` must be complete.
    // The id and the eleven values fill the twelve columns by position.
    store.Execute("INSERT OR REPLACE INTO options VALUES(1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  QString::fromLatin1(options.password.Hash()), options.quarterStart, options.networked,
                  options.emulatesNetwork, options.nonMembersMayView, options.nonMembersMayAdd, options.defaultRights,
                  options.manager, options.managerIndex, options.systemId, options.systemLocation);
}
