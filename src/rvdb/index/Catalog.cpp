/*
 * Keeps the ids of each sort order and the sets of each kind in memory and renews them on demand.
 * Order, OfKind and Hidden each hand UpToDate one way to load a value by SQL and one way to patch
 * it for the entries that the ChangeLog reports. Keys are not kept: KeyOf reads them from the
 * file, also during searches. All values depend on the versions of one log, so a Forget there
 * makes each of them load anew.
 */
#include "rvdb/index/Catalog.h"

#include "rvdb/store/FieldValues.h"
#include "rvdb/store/Store.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// Past this many changes, loading anew is faster than patching.
constexpr std::size_t kMaxPatches = 256;

std::string TypeIs(EntryType type)
{
    return "type = " + std::to_string(static_cast<int>(type));
}

// Both statements share the member condition and the key columns. They must agree, or patching
// would place entries differently from loading.
struct OrderStatements
{
    std::string ids;
    std::string keyOfEntry;
};

// `number` and `text` are the columns that make up the key; one of them may be missing.
OrderStatements OrderOf(const std::string& members, const std::string& number, const std::string& text,
                        const std::string& sqlIndex)
{
    // The order ends with the id, as MNKey does, so that entries with equal columns still have one
    // fixed place. A missing column reads as 0 or '' in the key. INDEXED BY makes SQLite refuse
    // the statement when the index cannot serve it, instead of quietly scanning.
    const std::string columns = (number.empty() ? "" : number + ", ") + (text.empty() ? "" : text + ", ");
    return {"SELECT id FROM entries INDEXED BY " + sqlIndex + " WHERE " + members + " ORDER BY " + columns + "id",
            "SELECT " + (number.empty() ? "0" : number) + ", " + (text.empty() ? "''" : text) +
                " FROM entries WHERE id = ? AND " + members};
}

OrderStatements ByDate(const std::string& members)
{
    return OrderOf(members, "date_key", "name_key", "entries_by_type");
}

const OrderStatements& StatementsOf(IndexId index)
{
    using enum EntryType;
    // NotePosition has neither column, so its notes are in the order of their ids. An index that
    // is not in this map makes at() throw.
    static const std::map<IndexId, OrderStatements> orders{
        {IndexId::Date, OrderOf("true", "date_key", "", "entries_by_date")},
        {IndexId::Modified, OrderOf("true", "modified", "", "entries_by_modified")},
        {IndexId::Name, OrderOf(TypeIs(Address), "", "name_key", "addresses_by_name")},
        {IndexId::Company, OrderOf(TypeIs(Address), "", "company_key", "addresses_by_company")},
        {IndexId::Zip, OrderOf(TypeIs(Address), "", "zip_key", "addresses_by_zip")},
        {IndexId::FollowUp, ByDate(TypeIs(Address))},
        {IndexId::CallDate, ByDate(TypeIs(PhoneCall))},
        {IndexId::Schedule, ByDate(TypeIs(Schedule))},
        {IndexId::NoteDate, ByDate(TypeIs(Note))},
        {IndexId::OpenTasks, ByDate(TypeIs(Task) + " AND NOT finished")},
        {IndexId::NotePosition, OrderOf(TypeIs(Note), "", "", "entries_by_type")},
        {IndexId::FinishedTasks, OrderOf(TypeIs(Task) + " AND finished", "until", "", "entries_by_type")},
        {IndexId::Messages, OrderOf(TypeIs(Message), "created", "", "entries_by_type")},
    };
    return orders.at(index);
}

std::string MessagesThatAre(MessageStatus status)
{
    return TypeIs(EntryType::Message) + " AND message_status = " + std::to_string(static_cast<int>(status));
}

std::string ConditionOf(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Any:
        return "true";
    case EntryKind::IncomingCalls:
        return TypeIs(EntryType::PhoneCall) + " AND call_incoming = 1";
    case EntryKind::OutgoingCalls:
        return TypeIs(EntryType::PhoneCall) + " AND call_incoming = 0";
    // substr counts bytes from 1, so bytes 2 and 4 are the high bytes of two little-endian words.
    // x'08' is the least byte with one of its top five bits set, and x'02' the least with one of
    // its top seven.
    case EntryKind::Recurring:
        // A rule that is not in force keeps its block with a pattern group (the top five bits of the first word) and
        // a main field (the top seven bits of the second) of zero.
        return "recurrence <> x'' AND (substr(recurrence, 2, 1) >= x'08' OR substr(recurrence, 4, 1) >= x'02')";
    case EntryKind::Finished:
        return "finished = 1";
    case EntryKind::UnreadMessages:
        return MessagesThatAre(MessageStatus::Unread);
    case EntryKind::ReadMessages:
        return MessagesThatAre(MessageStatus::Read);
    case EntryKind::OutgoingMessages:
        return MessagesThatAre(MessageStatus::Outgoing);
    case EntryKind::SubmittedExpenses:
        return TypeIs(EntryType::Expense) + " AND submitted";
    case EntryKind::UnsubmittedExpenses:
        return TypeIs(EntryType::Expense) + " AND NOT submitted";
    }
    // The remaining kinds share their numbers with the entry types, so the cast gives the type to
    // test for.
    return TypeIs(static_cast<EntryType>(kind));
}

constexpr std::string_view kRightsOfEntries =
    "SELECT id, owner, view_audience, view_list, modify_audience, modify_list FROM entries";

// Adds to `hidden` those rows of a kRightsOfEntries query that the viewer may not view.
void AddHidden(SqlQuery rows, const Viewer& viewer, MNEntrySet& hidden)
{
    EntryRecord record;
    while (rows.Step()) {
        int column = 0;
        // The fold runs from left to right, so the fields must be passed in the column order of
        // kRightsOfEntries.
        const auto load = [&](auto&... fields) { (LoadField(rows, column++, fields), ...); };
        EntryRights& rights = record.rights;
        load(record.id, record.owner, rights.view.audience, rights.view.listed, rights.modify.audience,
             rights.modify.listed);
        // Also sets false: when patching, an entry that has become viewable must leave the set.
        hidden.SetMember(record.id, !viewer.CanView(record));
    }
}

} // namespace

void EntryCatalog::Clear()
{
    mLog.Forget();
    mOrders.clear();
    mKinds.clear();
    mHidden = {};
    mViewer = {};
}

void EntryCatalog::SetViewer(const Viewer& viewer)
{
    // Forgetting the log drops more than the hidden set: orders and kinds load anew too. Setting
    // an equal viewer again costs nothing.
    if (std::exchange(mViewer, viewer) != viewer)
        mLog.Forget();
}

template <class Value>
const Value& EntryCatalog::UpToDate(Cached<Value>& cached, const auto& load, const auto& patch)
{
    if (cached.version == mLog.Current())
        return cached.value;

    // Should the file fail half-way, the value is loaded anew the next time.
    const ChangeLog::Version version = std::exchange(cached.version, ChangeLog::kNever);
    // A value that was never loaded has version kNever, which lies below every range of the log,
    // so Since gives nothing and the value is loaded.
    if (const auto changed = mLog.Since(version, kMaxPatches)) {
        patch(cached.value, *changed);
    } else {
        // Emptied first, because the load functions mostly just add to what is there.
        cached.value = {};
        load(cached.value);
    }
    cached.version = mLog.Current();
    return cached.value;
}

// The reference survives the loading of other orders, as map nodes do not move, but a later call
// for the same index may alter the list behind it.
const std::vector<EntryId>& EntryCatalog::Order(IndexId index)
{
    const auto load = [&](std::vector<EntryId>& order) {
        for (SqlQuery row = mStore.Query(StatementsOf(index).ids); row.Step();)
            order.push_back(row.Int(0));
    };
    return UpToDate(mOrders[index], load, [&](auto& order, const auto& changed) { PatchOrder(index, order, changed); });
}

void EntryCatalog::PatchOrder(IndexId index, std::vector<EntryId>& order, const std::vector<EntryId>& changed)
{
    // All must be out before the first goes back in, or the search would meet keys out of place.
    MNEntrySet stale;
    for (const EntryId entry : changed)
        stale.Add(entry);
    std::erase_if(order, [&](EntryId entry) { return stale.Contains(entry); });

    for (const EntryId entry : changed) {
        // An entry that was deleted or no longer belongs to the index has no key and stays out.
        if (const std::optional<MNKey> key = KeyOf(index, entry))
            order.insert(order.begin() + CountBefore(index, order, *key), entry);
    }
}

std::optional<MNKey> EntryCatalog::KeyOf(IndexId index, EntryId entry)
{
    SqlQuery row = mStore.Query(StatementsOf(index).keyOfEntry, entry);
    if (!row.Step())
        return std::nullopt;
    return MNKey(row.Int64(0), row.Blob(1), entry);
}

int EntryCatalog::CountBefore(IndexId index, std::span<const EntryId> ids, const MNKey& key)
{
    if (key.IsLowest())
        return 0;
    if (key == MNKey::Highest())
        return static_cast<int>(ids.size());
    // A binary search that reads one key from the file per step, about ten for 1000 ids. An id
    // without a key counts as the lowest.
    const auto isBefore = [&](EntryId entry) { return KeyOf(index, entry).value_or(MNKey()) < key; };
    return static_cast<int>(std::partition_point(ids.begin(), ids.end(), isBefore) - ids.begin());
}

const MNEntrySet& EntryCatalog::OfKind(EntryKind kind)
{
    const auto sql = [kind] { return "SELECT id FROM entries WHERE " + ConditionOf(kind); };
    const auto load = [&](MNEntrySet& set) {
        for (SqlQuery row = mStore.Query(sql()); row.Step();)
            set.Add(row.Int(0));
    };
    const auto patch = [&](MNEntrySet& set, const std::vector<EntryId>& changed) {
        const std::string test = sql() + " AND id = ?";
        // The query returns the entry's own id when it matches, so kNoEntry means that it is gone
        // or of another kind.
        for (const EntryId entry : changed)
            set.SetMember(entry, mStore.Scalar(test, entry) != kNoEntry);
    };
    return UpToDate(mKinds[kind], load, patch);
}

const MNEntrySet& EntryCatalog::Hidden()
{
    const std::string sql(kRightsOfEntries);
    const auto load = [&](MNEntrySet& hidden) {
        // A viewer without the right to view has every entry hidden; an unrestricted one has none.
        // For the others, entries open to everyone are skipped in SQL and only the rest are tested
        // one by one.
        if (!mViewer.mayView)
            hidden = OfKind(EntryKind::Any);
        else if (!mViewer.isUnrestricted)
            AddHidden(mStore.Query(sql + " WHERE view_audience <> 2"), mViewer, hidden);
    };
    const auto patch = [&](MNEntrySet& hidden, const std::vector<EntryId>& changed) {
        for (const EntryId entry : changed)
            AddHidden(mStore.Query(sql + " WHERE id = ?", entry), mViewer, hidden);
    };
    static_assert(static_cast<int>(Audience::Everyone) == 2, "as in the query above, and in its index");
    return UpToDate(mHidden, load, patch);
}
