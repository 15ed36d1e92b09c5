// The rows of the `entries` table and all that is derived from them: sort keys, the tables of phone
// numbers and items, the word index's backlog. It knows nothing of rights or locks, and every call
// must be inside a transaction of the store. Private to rvdb.
#pragma once

#include "rvdb/Entry.h"
#include "rvdb/EntryRecord.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Store;

struct StoredEntry
{
    EntryRecord record;
    std::int64_t revision = 0; ///< grows with each write
    bool notesCut = false;
};

class EntryTable
{
public:
    /// The owner under which item_use lists shared items.
    static constexpr UserNumber kSharedItem = -1;

    explicit EntryTable(Store& store) : mStore(store) {}
    static std::string CreateStatement();

    std::optional<StoredEntry> Find(EntryId id, ReadParts parts);
    EntryId HighestId();

    /// Reads only some fields of the entries from `first` to `last`, and calls `visit` for each entry.
    /// `fields` are the addresses of those members of `record`; its id is always read.
    void Scan(EntryId first, EntryId last, EntryRecord& record, const std::vector<const void*>& fields,
              const std::function<void()>& visit);

    /// Where a walk in name order stands: the key and id of the last address read, or before the first one.
    struct NamePosition
    {
        QString key;
        EntryId id = kNoEntry;
    };
    /// The same for at most `limit` of the addresses in name order from just after `after`, which then stands for
    /// the last one read, and before the key `before`. Answers how many were read.
    int ScanNames(NamePosition& after, const QString& before, int limit, EntryRecord& record,
                  std::vector<const void*> fields, const std::function<void()>& visit);

    /// What a query selects to read that member of `record`; empty for one that is not stored.
    static std::string ColumnOf(const EntryRecord& record, const void* member);

    /// A record that has an id keeps it. None of the three writes to the change log.
    EntryId Insert(const EntryRecord& record);
    void Update(const EntryRecord& before, const EntryRecord& record);
    void Delete(const EntryRecord& before);

private:
    void AddDerivedRows(EntryId id, const EntryRecord& record);
    void RemoveDerivedRows(const EntryRecord& record);

    Store& mStore;
};
