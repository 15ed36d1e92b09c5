// The entries of a search in the order of an index: what a list shows, or a report prints.
//
// Count and the entry at a position are O(1), seeking a key is O(log n), and only the entries asked
// for are read. Every call sees the database as it is then and leaves no transaction open, so there
// is no read bracket, and a walk may go on across dialogs, writes and deletions.
//
//     MNEntryCollector collector(IndexId::Name, accessMgr);
//     MNEntry entry(database);
//     for (bool more = collector.First(entry); more; more = collector.Next(entry))
//         Print(entry.Record());
#pragma once

#include "rvdb/Entry.h"
#include "rvdb/EntrySet.h"
#include "rvdb/Key.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class MNAccessMgr;

struct CollectedEntry
{
    MNKey key;
    MNEntry entry;
};

class MNEntryCollector
{
public:
    /// The manager must outlive the collector. With a `kind`, only entries of that kind are listed.
    MNEntryCollector(IndexId index, MNAccessMgr& search, std::optional<EntryKind> kind = {});

    IndexId Index() const { return mIndex; }
    /// Differs from an earlier answer when any entry or the search has changed since.
    std::int64_t GetVersion();

    /// Positions count from 0, in rising order of keys.
    int Count();
    /// The number of listed entries before `key`: its position, or where it would be.
    int PositionOfKey(const MNKey& key);
    /// The position is clamped to the list; an empty list gives the lowest key.
    MNKey KeyAtPosition(int position);
    /// The key of a listed entry.
    std::optional<MNKey> KeyOf(EntryId id);
    /// The entries at those of the positions first .. first + count - 1 that exist.
    std::vector<CollectedEntry> ReadPage(int first, int count, ReadParts parts = ReadParts::Summary);
    /// All the listed entries, in their order. No record is read.
    std::vector<EntryId> ListedEntries();
    /// The listed entries from one key to the other, both included. No record is read.
    MNEntrySet EntriesBetween(const MNKey& low = {}, const MNKey& high = MNKey::Highest());

    /// A walk: each step reads into `entry` and answers false at the end. Next and Previous read
    /// the same parts as the First or Last before them. Key() is that of the entry read last.
    bool First(MNEntry& entry, const MNKey& from = {}, ReadParts parts = ReadParts::Summary);
    bool Last(MNEntry& entry, const MNKey& from = MNKey::Highest(), ReadParts parts = ReadParts::Summary);
    bool Next(MNEntry& entry);
    bool Previous(MNEntry& entry);
    const MNKey& Key() const { return mKey; }
    /// Ok unless the last call came up short because the file could not be read.
    Status GetStatus() const { return mStatus; }

private:
    void Look(const std::function<void()>& work);
    void Relist();
    int Size() const { return static_cast<int>(mListed.size()); }
    MNKey KeyAt(int position) const;
    int CountBefore(const MNKey& key) const;
    int CountUpTo(const MNKey& key) const;
    bool Step(MNEntry& entry, const std::function<int()>& position);

    IndexId mIndex;
    MNAccessMgr& mSearch;
    MNDatabase& mDatabase;
    std::optional<EntryKind> mKind;

    std::vector<EntryId> mListed;
    std::int64_t mListedVersion = -1;

    MNKey mKey;
    std::optional<int> mPosition; ///< of mKey, for as long as mListed stays the same
    ReadParts mParts = ReadParts::Summary;
    Status mStatus = Status::Ok;
};

enum class CallDirection { Incoming, Outgoing, Both };

/// Phone calls by date and time, oldest first; the phone log walks it backwards.
class MNPhoneCallCollector : public MNEntryCollector
{
public:
    explicit MNPhoneCallCollector(MNAccessMgr& search, CallDirection direction = CallDirection::Both);
};
