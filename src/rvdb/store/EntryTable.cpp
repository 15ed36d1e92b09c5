/*
 * Stores an EntryRecord as a row of `entries` and keeps the rows computed from it in other tables
 * in step. The walk of VisitColumns builds the column lists, binds the values and loads them
 * again, so its order ties the SQL text to the positions of values. Insert and Update write the
 * row first and then its derived rows. Update and Delete need the record as it was stored, because
 * RemoveDerivedRows recomputes the old rows from it to find them. Find reads a whole record, while
 * the two scans read chosen members through FieldReader.
 */
#include "rvdb/store/EntryTable.h"

#include "rvdb/index/SortKeys.h"
#include "rvdb/store/EntryColumns.h"
#include "rvdb/store/FieldValues.h"
#include "rvdb/store/Store.h"
#include "rvos/Text.h"

#include <algorithm>

namespace {

struct ColumnDefinition
{
    std::string name;
    const char* type;
};

const std::vector<ColumnDefinition>& FieldColumns()
{
    static const std::vector<ColumnDefinition> columns = [] {
        std::vector<ColumnDefinition> all;
        // An empty record is enough here: only the type of a field matters, as it picks the
        // ToStored overload and thereby the SQL type. A QString, for instance, gives TEXT.
        const EntryRecord record;
        VisitColumns(record, [&](EntryColumn column, const auto& field, auto...) {
            all.push_back({column.Name(), SqlTypeOf(ToStored(field))});
        });
        return all;
    }();
    return columns;
}

// In the order of BindRow. The sort keys come first and the notes last, so that SQLite need not step
// over a long note to reach anything else.
const std::vector<ColumnDefinition>& WrittenColumns()
{
    static const std::vector<ColumnDefinition> columns = [] {
        std::vector<ColumnDefinition> all{
            {"name_key", "TEXT"}, {"company_key", "TEXT"}, {"zip_key", "TEXT"}, {"date_key", "INTEGER"}};
        all.insert(all.end(), FieldColumns().begin(), FieldColumns().end());
        all.insert(all.end(), {{"notes_head", "TEXT"}, {"notes_tail", "TEXT"}});
        return all;
    }();
    return columns;
}

// ", <first>, <second>..."
std::string Listed(const std::vector<ColumnDefinition>& columns, const auto& textOf)
{
    // Every item brings its own leading comma, so the list must follow something, as in "SELECT
    // revision" + ", a, b".
    std::string list;
    for (const ColumnDefinition& column : columns)
        list += ", " + std::string(textOf(column));
    return list;
}

const std::string& SelectStatement(ReadParts parts)
{
    static const std::string start =
        "SELECT revision" + Listed(FieldColumns(), std::mem_fn(&ColumnDefinition::name)) + ", notes_head";
    // The '' stands in for notes_tail, so that both statements have the same number of columns and
    // Find can join the last two in either case.
    static const std::string summary = start + ", '' FROM entries WHERE id = ?";
    static const std::string all = start + ", notes_tail FROM entries WHERE id = ?";
    return parts == ReadParts::All ? all : summary;
}

// Binds by position only: the four keys, the fields, then both parts of the notes, just as
// WrittenColumns lists them. Insert has its id placeholder before these values and Update has it
// after them, so the id is bound on different sides of this call.
void BindRow(SqlQuery& query, const EntryRecord& record)
{
    const SortKeys keys = SortKeysOf(record);
    query.Bind(keys.name);
    query.Bind(keys.company);
    query.Bind(keys.zip);
    query.Bind(keys.date);
    VisitColumns(record, [&](EntryColumn, const auto& field, auto...) { query.Bind(ToStored(field)); });

    const QString head = RvosCopyField(record.notes.text, EntryNotes::kMaxSummary);
    query.Bind(head);
    // The tail starts at the head's real size rather than at kMaxSummary, so the two join without
    // a gap or an overlap however long the head came out. Notes that fit into the head leave an
    // empty tail.
    query.Bind(record.notes.text.sliced(head.size()));
}

// Counts the UTF-16 units, not bytes, of the notes and of those columns whose type is exactly
// QString. The sum goes into words_pending.
qsizetype TextSize(const EntryRecord& record)
{
    qsizetype size = record.notes.text.size();
    VisitColumns(record, [&]<class Field>(EntryColumn, const Field& field, auto...) {
        if constexpr (std::is_same_v<Field, QString>)
            size += field.size();
    });
    return size;
}

// Adding and removing both go through this function, so a row of item_use is found again under the
// owner it was written with. The owner is the record's for personal items and kSharedItem for the
// others.
void ForEachItemUse(const EntryRecord& record, const auto& use)
{
    for (const WhoCatId item : (record.assignees | record.categories).Items())
        use(item, IsPersonal(item.kind) ? record.owner : EntryTable::kSharedItem);
}

// Yields nothing for a record that is not an address. When an entry stops being one, the old state
// still names the numbers to remove and the new state adds none.
void ForEachIndexedNumber(const EntryRecord& record, const auto& use)
{
    for (const PhoneRow& phone : record.address.phones) {
        if (record.IsAddress() && phone.HasAreaCodeForm())
            use(phone.number);
    }
}

// Reads some members of a record from the columns of a query, which come after the id.
class FieldReader
{
public:
    // Members are matched by address, so `fields` must point into this very `record`, which has to
    // outlive the reader: the loaders keep references to its members. An address that matches no
    // column is passed over. The columns follow the order of VisitColumns, not that of `fields`.
    FieldReader(EntryRecord& record, const std::vector<const void*>& fields) : mRecord(record)
    {
        const auto select = [&](const std::string& expression, auto& field) {
            if (std::ranges::find(fields, static_cast<const void*>(&field)) == fields.end())
                return;
            mSelect += ", " + expression;
            // Must be taken before the loader is added: with no loader yet it is 1, as column 0
            // holds the id, and for the next field it is 2.
            const int column = Columns();
            mLoaders.emplace_back([column, &field](const SqlQuery& row) { LoadField(row, column, field); });
        };
        VisitColumns(record, [&](EntryColumn column, auto& field, auto...) { select(column.Name(), field); });
        select(EntryTable::ColumnOf(record, &record.notes.text), record.notes.text);
    }

    const std::string& Select() const { return mSelect; }
    // Also the index of whatever a caller appends after Select(). With three fields the id is
    // column 0, the fields are 1 to 3, and the name_key of ScanNames is 4.
    int Columns() const { return static_cast<int>(mLoaders.size()) + 1; }

    // Members that were not selected keep whatever the caller left in them.
    void Load(const SqlQuery& row) const
    {
        mRecord.id = row.Int(0);
        for (const auto& load : mLoaders)
            load(row);
    }

private:
    EntryRecord& mRecord;
    std::string mSelect = "SELECT id";
    std::vector<std::function<void(const SqlQuery&)>> mLoaders;
};

} // namespace

std::string EntryTable::CreateStatement()
{
    const auto definition = [](const ColumnDefinition& column) { return column.name + ' ' + column.type; };
    // AUTOINCREMENT keeps SQLite from giving the id of a deleted entry to a new one.
    return "CREATE TABLE entries(id INTEGER PRIMARY KEY AUTOINCREMENT, revision INTEGER" +
           Listed(WrittenColumns(), definition) + ")";
}

std::optional<StoredEntry> EntryTable::Find(EntryId id, ReadParts parts)
{
    SqlQuery row = mStore.Query(SelectStatement(parts), id);
    std::optional<StoredEntry> found;
    if (!row.Step())
        return found;

    EntryRecord& record = found.emplace().record;
    int column = 0;
    record.id = id;
    found->revision = row.Int64(column++);
    VisitColumns(record, [&](EntryColumn, auto& field, auto...) { LoadField(row, column++, field); });
    record.notes.text = row.Text(column) + row.Text(column + 1);
    // Judged by length alone, since a summary does not read the tail: a head that fills
    // kMaxSummary counts as cut even if nothing follows it.
    found->notesCut = parts == ReadParts::Summary && record.notes.text.size() >= EntryNotes::kMaxSummary;

    // These two serve as indexes into arrays, and a damaged file may hold anything.
    record.type = std::min(record.type, EntryType::Expense);
    record.call.status = std::clamp(record.call.status, 0, CallFields::kStatuses - 1);
    return found;
}

EntryId EntryTable::HighestId()
{
    // The highest id still present, which may be lower than the highest one ever given out.
    return static_cast<EntryId>(mStore.Scalar("SELECT max(id) FROM entries"));
}

std::string EntryTable::ColumnOf(const EntryRecord& record, const void* member)
{
    if (member == &record.notes.text)
        return "notes_head || notes_tail";
    std::string name;
    VisitColumns(record, [&](EntryColumn column, const auto& field, auto...) {
        if (&field == member)
            name = column.Name();
    });
    return name;
}

// Both ends are included. Each row overwrites the same `record`, so `visit` must take what it
// needs before it returns.
void EntryTable::Scan(EntryId first, EntryId last, EntryRecord& record, const std::vector<const void*>& fields,
                      const std::function<void()>& visit)
{
    const FieldReader reader(record, fields);
    for (SqlQuery row = mStore.Query(reader.Select() + " FROM entries WHERE id BETWEEN ? AND ?", first, last);
         row.Step();) {
        reader.Load(row);
        visit();
    }
}

int EntryTable::ScanNames(NamePosition& after, const QString& before, int limit, EntryRecord& record,
                          std::vector<const void*> fields, const std::function<void()>& visit)
{
    // The order holds addresses only.
    std::erase(fields, &record.type);
    // The WHERE clause admits this one type, so it is set once here rather than loaded for each
    // row.
    record.type = EntryType::Address;
    const FieldReader reader(record, fields);
    // The type is written into the text because SQLite uses a partial index only where the query
    // visibly implies its condition. The index ends in the rowid, so it already yields the order
    // (name_key, id) without a sort. After {"ab", 7} comes "ab" with id 9, but not "ab" with id 7
    // again.
    const std::string sql = reader.Select() + ", name_key FROM entries INDEXED BY addresses_by_name WHERE type = " +
                            std::to_string(ToStored(EntryType::Address)) +
                            " AND (name_key, id) > (?, ?) AND name_key < ? ORDER BY name_key, id LIMIT ?";
    int read = 0;
    for (SqlQuery row = mStore.Query(sql, after.key, after.id, before, limit); row.Step();) {
        reader.Load(row);
        // The position moves only on the row that fills the limit, and before `visit` sees that
        // row. An answer below `limit` means that the range is exhausted, and `after` is then left
        // as it was.
        if (++read == limit)
            after = {row.Text(reader.Columns()), record.id};
        visit();
    }
    return read;
}

EntryId EntryTable::Insert(const EntryRecord& record)
{
    // By name, so that a table whose columns are not the ones written refuses the row rather than takes it unreadable.
    static const std::string sql =
        "INSERT INTO entries(id, revision" + Listed(WrittenColumns(), std::mem_fn(&ColumnDefinition::name)) +
        ") VALUES(nullif(?, 0), 1" + Listed(WrittenColumns(), [](const ColumnDefinition&) { return "?"; }) + ")";
    // An id of 0 becomes NULL through nullif, whereupon SQLite assigns the next id; an id of 7
    // stays 7. The revision starts at 1.
    SqlQuery insert = mStore.Query(sql, record.IsStored() ? record.id : kNoEntry);
    BindRow(insert, record);
    insert.Run();

    // Read at once, as an insert into another rowid table, such as words_pending, sets this value
    // anew.
    const auto id = static_cast<EntryId>(mStore.Sql().getLastInsertRowid());
    AddDerivedRows(id, record);
    return id;
}

// Both records must carry the same id, and `before` must match what is stored, or old derived rows
// stay behind.
void EntryTable::Update(const EntryRecord& before, const EntryRecord& record)
{
    static const std::string sql =
        "UPDATE entries SET revision = revision + 1" +
        Listed(WrittenColumns(), [](const ColumnDefinition& column) { return column.name + " = ?"; }) + " WHERE id = ?";
    SqlQuery update = mStore.Query(sql);
    BindRow(update, record);
    update.Bind(record.id);
    update.Run();

    // Removal comes first: a phone number found in both states would otherwise be kept by the
    // insert and then deleted.
    RemoveDerivedRows(before);
    AddDerivedRows(record.id, record);
}

void EntryTable::Delete(const EntryRecord& before)
{
    RemoveDerivedRows(before);
    // Relies on links being stored in both directions. For entry 5 with the links (5, 8) and (8,
    // 5), the subquery finds 8 through (5, 8) and deletes (8, 5). It must therefore run before the
    // next statement removes (5, 8).
    mStore.Execute("DELETE FROM links WHERE other = ?1 AND entry IN (SELECT other FROM links WHERE entry = ?1)",
                   before.id);
    mStore.Execute("DELETE FROM links WHERE entry = ?", before.id);
    mStore.Execute("DELETE FROM entries WHERE id = ?", before.id);
}

void EntryTable::AddDerivedRows(EntryId id, const EntryRecord& record)
{
    ForEachItemUse(record, [&](WhoCatId item, UserNumber owner) {
        // IGNORE, because a key that turns up twice, such as the same phone number in two rows of
        // an address, would otherwise fail the whole write.
        mStore.Execute("INSERT OR IGNORE INTO item_use VALUES(?, ?, ?, ?)", item.kind, item.number, owner, id);
    });
    ForEachIndexedNumber(record, [&](const QString& number) {
        mStore.Execute("INSERT OR IGNORE INTO phone_numbers VALUES(?, ?)", number, id);
    });
    // REPLACE keeps one backlog row for an entry that is written again before it is indexed, with
    // the size of its latest text.
    mStore.Execute("INSERT OR REPLACE INTO words_pending VALUES(?, ?)", id, TextSize(record));
}

void EntryTable::RemoveDerivedRows(const EntryRecord& record)
{
    ForEachItemUse(record, [&](WhoCatId item, UserNumber owner) {
        mStore.Execute("DELETE FROM item_use WHERE kind = ? AND number = ? AND owner = ? AND entry = ?", item.kind,
                       item.number, owner, record.id);
    });
    ForEachIndexedNumber(record, [&](const QString& number) {
        mStore.Execute("DELETE FROM phone_numbers WHERE number = ? AND entry = ?", number, record.id);
    });
    // An entry still in the backlog has no row in `words`, as the write that queued it had removed
    // that row already. Whatever fills `words` must therefore take the entry out of words_pending.
    const bool wasPending = mStore.Execute("DELETE FROM words_pending WHERE entry = ?", record.id) > 0;
    if (!wasPending)
        mStore.Execute("DELETE FROM words WHERE rowid = ?", record.id);
}
