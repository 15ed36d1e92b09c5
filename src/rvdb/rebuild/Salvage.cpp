/*
 * Reads a damaged database through one store and writes what survives into a second, new one. Open
 * comes first and settles the options, CreateTarget makes the empty schema, and CopyAll then
 * copies the entries, the other tables and the word index in that order. While copying, reads of
 * the source go through Survives, so a failure there costs a part and not the run, whereas a
 * failure to write the target ends it. The sets and counts filled on the way are what Losses turns
 * into text.
 */
#include "rvdb/rebuild/Salvage.h"

#include "res/Strings.h"
#include "res/ids/Databases.h"
#include "rvdb/index/SortKeys.h"
#include "rvdb/rebuild/SchemaPages.h"
#include "rvdb/search/TextIndex.h"
#include "rvdb/store/EntryTable.h"
#include "rvdb/store/Schema.h"
#include "rvdb/system/System.h"

#include <algorithm>
#include <limits>

namespace {

// One transaction each, so progress is shown and a cancel noticed between batches.
constexpr int kEntriesPerBatch = 1000;
constexpr int kNamesShown = 10;
constexpr EntryId kMostIdsTried = 20'000'000; // a damaged file may claim any number

// All but the entries, the options, and the tables that are derived.
constexpr std::string_view kOtherTables = R"(
    SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT GLOB 'sqlite_*' AND name NOT GLOB 'words*'
        AND name NOT IN ('entries', 'options', 'phone_numbers', 'item_use', 'changes'))";

/// Whether a read got to its end. The source is read outside transactions, which one failure would spoil.
bool Survives(const auto& read)
{
    // Only SQLite's exceptions count as damage; others pass through to the caller.
    try {
        read();
        return true;
    } catch (const SQLite::Exception&) {
        return false;
    }
}

StrId PartKeptIn(std::string_view table)
{
    // Several tables may share one part, and the set of lost parts names it once.
    if (table == "links")
        return Str::LostLinks;
    if (table == "members")
        return Str::LostMembers;
    return table.starts_with("item") ? Str::LostCategories : Str::LostSettings;
}

void BindColumn(SQLite::Statement& insert, int index, const SQLite::Column& value)
{
    // A null is left unbound, which SQLite stores as NULL, so the caller must clear the bindings
    // of the row before. An empty blob may come as a null pointer, and binding that would store
    // NULL, hence the "" with length 0.
    if (value.isInteger())
        insert.bind(index, value.getInt64());
    else if (value.isBlob())
        insert.bind(index, value.getBytes() == 0 ? "" : value.getBlob(), value.getBytes());
    else if (!value.isNull())
        insert.bind(index, value.getString());
}

} // namespace

Status Salvage::Open(const QString& file)
{
    if (const Status status = mSource.Open(file, Store::Mode::Salvage); Failed(status))
        return status;
    // A version that does not fit is returned as a failure of its own, before damage is looked
    // for.
    if (const Status status = mSource.Guard([&] { return CheckVersion(mSource); }); Failed(status))
        return status;
    // No row is stepped to: this asks whether the schema still leads to the table, not whether its
    // entries can be read.
    if (!Survives([&] { mSource.Query("SELECT id FROM entries"); }))
        return Status::Damaged;

    // Open may follow an earlier one for another file, whose findings must not stay.
    mLostParts.clear();
    mOptions = {};
    // Without readable options, the program's own system stands in for the one the database
    // belonged to.
    if (!Survives([&] { mOptions = ReadOptions(mSource); })) {
        mLostParts.insert(Str::LostOptions);
        mOptions.networked = !mSystem.IsSingleUser();
        mOptions.nonMembersMayView = false;
        mOptions.systemId = mSystem.SystemId();
        mOptions.systemLocation = mSystem.GetUserSettingsPath();
        // Where there is one user, the manager's number is what ties the personal categories to the entries.
        if (!mOptions.networked)
            Survives([&] { mOptions.manager = static_cast<int>(mSource.Scalar("SELECT owner FROM entries LIMIT 1")); });
    }
    return Status::Ok;
}

bool Salvage::HasFoundOptions() const
{
    // Options that were read but name no system location do not count as found either.
    return !mLostParts.contains(Str::LostOptions) && !mOptions.systemLocation.isEmpty();
}

bool Salvage::HasSoundSchema()
{
    // The leading :: is needed, since the member hides the free function of the same name.
    return ::HasSoundSchema(mSource);
}

Status Salvage::CreateTarget(const QString& file)
{
    if (const Status status = mTarget.Open(file); Failed(status))
        return status;
    return mTarget.Guard([&] {
        // Speed is bought with crash safety, which a target that is useless after a failure does
        // not need. SQLite refuses to change synchronous inside a transaction, so this comes
        // before Write.
        mTarget.Sql().exec("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF");
        return mTarget.Write([&] { CreateSchema(mTarget); });
    });
}

Status Salvage::CopyAll()
{
    // Entries go first, because the links are checked against those that arrived and the indexing
    // counts on mSaved. The target is closed on failure and cancel too.
    Status status = CopyEntries();
    if (!Failed(status)) {
        mFeedback.SetMessage(LoadString(Str::RebuildCopyingLists));
        status = mTarget.Write([&] { CopyOtherTables(); });
    }
    if (!Failed(status))
        status = IndexWords();
    mTarget.Close();
    return status;
}

bool Salvage::ListEntries(std::string_view query)
{
    // Ids found before a failure stay in mListed. The range is checked on the 64-bit value, before
    // the cast could turn a nonsense id into a plausible one.
    return Survives([&] {
        for (SqlQuery row = mSource.Query(query); row.Step();) {
            if (const std::int64_t id = row.Int64(0); id > kNoEntry && id < std::numeric_limits<EntryId>::max())
                mListed.Add(static_cast<EntryId>(id));
        }
    });
}

// The indexes still name the entries of a damaged stretch of the table, and those beyond it can be reached by their
// ids.
MNEntrySet Salvage::FindCandidates()
{
    // Each scan is forced through another tree of the file, so damage in one leaves the others to
    // name its entries. One scan that gets to its end is enough to take the list as complete.
    const bool isTableWhole = ListEntries("SELECT id FROM entries NOT INDEXED");
    const bool isDateIndexWhole = ListEntries("SELECT id FROM entries INDEXED BY entries_by_date ORDER BY date_key");
    const bool isTypeIndexWhole = ListEntries("SELECT id FROM entries INDEXED BY entries_by_type ORDER BY type");
    Survives([&] { mHighestId = static_cast<EntryId>(mSource.Scalar("SELECT max(seq) FROM sqlite_sequence")); });

    MNEntrySet candidates = mListed;
    mMayHaveLostMore = !isTableWhole && !isDateIndexWhole && !isTypeIndexWhole;
    if (mMayHaveLostMore) {
        if (mHighestId <= kNoEntry)
            Survives([&] { mHighestId = EntryTable(mSource).HighestId(); });
        // Ids are tried one by one, down from the highest: with 50 these are 50 to 1, and with a
        // claimed two billion they start at 20,000,000. Those that turn out not to exist are
        // harmless, as CopyEntry counts a miss as a loss only for listed ids.
        for (EntryId id = std::min(mHighestId, kMostIdsTried); id > kNoEntry; --id)
            candidates.Add(id);
    }
    // Only as a last resort, since a damaged index makes up ids.
    if (mHighestId <= kNoEntry) {
        // The last id of the walk stays, which is the highest because the set yields them in
        // ascending order.
        for (const EntryId id : mListed)
            mHighestId = id;
    }
    return candidates;
}

Status Salvage::CopyEntries()
{
    mFeedback.SetMessage(LoadString(Str::RebuildCopyingEntries));
    const MNEntrySet candidates = FindCandidates();
    int done = 0;
    for (EntryId id = candidates.Next(); id != kNoEntry;) {
        // The lambda moves `done` and `id` on by reference, so the next batch starts where this
        // one stopped. 2500 candidates make batches of 1000, 1000 and 500.
        Status status = mTarget.Write([&] {
            for (const int end = done + kEntriesPerBatch; done < end && id != kNoEntry;
                 ++done, id = candidates.Next(id))
                CopyEntry(id);
        });
        if (!Failed(status))
            status = mFeedback.ReportProgress(done, candidates.Count());
        if (Failed(status))
            return status;
    }
    return Status::Ok;
}

void Salvage::CopyEntry(EntryId id)
{
    std::optional<StoredEntry> entry;
    const auto read = [&](ReadParts parts) { return Survives([&] { entry = EntryTable(mSource).Find(id, parts); }); };
    // If the full read breaks, a second one asks for the summary alone, and success there means
    // that just the notes suffered. An id without an entry is no failed read, so it does not lead
    // to the second one.
    if (!read(ReadParts::All) && read(ReadParts::Summary))
        mLostParts.insert(Str::LostEndsOfNotes);

    if (entry) {
        // Outside Survives on purpose: an error here concerns the target, and must end the batch
        // rather than pass for damage.
        EntryTable(mTarget).Insert(entry->record);
        ++mSaved;
    } else if (mListed.Contains(id)) {
        mLost.Add(id);
    }
}

void Salvage::CopyOtherTables()
{
    WriteOptions(mTarget, mOptions);
    // The names come from the target, so a table that the damaged file has lost is still asked
    // for, and noted as lost.
    for (SqlQuery table = mTarget.Query(kOtherTables); table.Step();)
        CopyTable(table.Text(0).toStdString());

    // An entry that was not saved may still be named by links that were.
    mTarget.Execute(
        "DELETE FROM links WHERE entry NOT IN (SELECT id FROM entries) OR other NOT IN (SELECT id FROM entries)");
    // A link is kept in both directions. If damage took one row of a pair, the other restores it:
    // (3, 7) brings back (7, 3), and rows already there are ignored.
    mTarget.Execute("INSERT OR IGNORE INTO links SELECT other, entry FROM links");

    // The ids of deleted and lost entries are not given out again.
    mTarget.Execute("DELETE FROM sqlite_sequence WHERE name = 'entries'");
    // The old row is deleted first, since sqlite_sequence has no unique key to prevent a second.
    // If 120 was once given out and 95 is the highest saved, the next entry gets 121.
    mTarget.Execute("INSERT INTO sqlite_sequence VALUES('entries', ?)",
                    std::max(mHighestId, EntryTable(mTarget).HighestId()));
}

// `table` is a name from the new schema, never one from the damaged file.
void Salvage::CopyTable(const std::string& table)
{
    const int columns = SQLite::Statement(mTarget.Sql(), "SELECT * FROM " + table).getColumnCount();
    std::string values = "?";
    for (int column = 1; column < columns; ++column)
        values += ", ?";
    // OR IGNORE drops rows that break a constraint of the new table, such as duplicates from a
    // damaged one.
    SQLite::Statement insert(mTarget.Sql(), "INSERT OR IGNORE INTO " + table + " VALUES(" + values + ")");

    std::optional<SQLite::Statement> rows;
    const auto readRow = [&] {
        // Prepared inside the lambda, so that a table the source cannot find counts as a failed
        // read.
        if (!rows)
            rows.emplace(mSource.Sql(), "SELECT * FROM " + table);
        if (!rows->executeStep())
            return;
        // SQLite takes no new values before the reset, and without the clearing a null column
        // would keep the value of the previous row.
        insert.reset();
        insert.clearBindings();
        for (int column = 0; column < columns; ++column)
            BindColumn(insert, column + 1, rows->getColumn(column));
    };
    // A read that fails ends the loop and marks the part as lost; the rows copied before it stay.
    // The end of the table returns without a mark.
    while (Survives(readRow)) {
        if (!rows->hasRow())
            return;
        insert.exec();
    }
    mLostParts.insert(PartKeptIn(table));
}

Status Salvage::IndexWords()
{
    mFeedback.SetMessage(LoadString(Str::RebuildIndexingText));
    // Each call indexes some of the pending entries and returns how many; the loop ends when these
    // add up to mSaved.
    for (int done = 0; done < mSaved;) {
        Status status = mTarget.Write([&] { done += IndexPendingEntries(mTarget); });
        if (!Failed(status))
            status = mFeedback.ReportProgress(done, mSaved);
        if (Failed(status))
            return status;
    }
    // With nothing saved the loop does not run, and a cancel would go unnoticed without this.
    return mFeedback.CheckCancel();
}

QStringList Salvage::NamesOfLostEntries()
{
    QStringList names;
    Survives([&] {
        // Goes by the index, since the rows of these entries could not be read from the table.
        SqlQuery row = mSource.Query("SELECT id, name_key FROM entries INDEXED BY entries_by_type ORDER BY type");
        while (names.size() < kNamesShown && row.Step()) {
            // The first two parts of the key that are not empty make the name: smith, john and
            // acme give "smith, john".
            if (mLost.Contains(row.Int(0)))
                names += row.Text(1).split(QLatin1Char(kKeySeparator), Qt::SkipEmptyParts).mid(0, 2).join(u", ");
        }
    });
    // Entries without a name have added empty strings, which count towards the ten until here.
    names.removeAll(QString());
    return names;
}

QString Salvage::Losses()
{
    QStringList lines;
    if (!mLost.IsEmpty()) {
        // With 5 lost and 95 saved, this says 5 of 100.
        lines += FormatString(Str::LostEntries, mLost.Count(), mLost.Count() + mSaved);
        if (const QStringList names = NamesOfLostEntries(); !names.isEmpty())
            lines.back() += FormatString(Str::LostEntriesAmong, names.join(u"; "));
    }
    if (mMayHaveLostMore)
        lines += FormatString(Str::LostUnknownEntries, mSaved);
    for (const StrId part : mLostParts)
        lines += LoadString(part);
    return lines.join(u'\n');
}
