/*
 * Steps and pages through the part of one index order that a search, an optional kind and the
 * viewer's rights leave. Work on the list runs inside Look, which first rebuilds mListed when its
 * generation has changed, so the private helpers rely on being called from there. Stepping
 * remembers a position and a key: the position serves while the list stands, and the key finds the
 * place again after a rebuild.
 */
#include "rvdb/Collector.h"

#include "rvdb/AccessMgr.h"
#include "rvdb/Database.h"
#include "rvdb/index/Catalog.h"
#include "rvdb/search/SearchResult.h"

#include <algorithm>

namespace {

std::optional<EntryKind> CallsGoing(CallDirection direction)
{
    // No kind at all means that Relist skips that filter.
    if (direction == CallDirection::Both)
        return std::nullopt;
    return direction == CallDirection::Incoming ? EntryKind::IncomingCalls : EntryKind::OutgoingCalls;
}

} // namespace

MNEntryCollector::MNEntryCollector(IndexId index, MNAccessMgr& search, std::optional<EntryKind> kind)
    : mIndex(index), mSearch(search), mDatabase(search.Database()), mKind(kind)
{
}

std::int64_t MNEntryCollector::GetVersion()
{
    return mSearch.mResult->Generation(mDatabase.GetVersion());
}

int MNEntryCollector::Count()
{
    int count = 0;
    Look([&] { count = Size(); });
    return count;
}

int MNEntryCollector::PositionOfKey(const MNKey& key)
{
    int position = 0;
    Look([&] { position = CountBefore(key); });
    return position;
}

MNKey MNEntryCollector::KeyAtPosition(int position)
{
    MNKey key;
    Look([&] {
        // Positions outside the list give its first or last key; an empty list gives a default
        // key.
        if (Size() > 0)
            key = KeyAt(std::clamp(position, 0, Size() - 1));
    });
    return key;
}

std::optional<MNKey> MNEntryCollector::KeyOf(EntryId id)
{
    std::optional<MNKey> listed;
    Look([&] {
        const std::optional<MNKey> key = mDatabase.Catalog().KeyOf(mIndex, id);
        // The catalog also knows keys of entries that were filtered out. The two counts differ
        // only when the key is in this list.
        if (key && CountUpTo(*key) > CountBefore(*key))
            listed = key;
    });
    return listed;
}

std::vector<CollectedEntry> MNEntryCollector::ReadPage(int first, int count, ReadParts parts)
{
    std::vector<CollectedEntry> page;
    Look([&] {
        const int begin = std::clamp(first, 0, Size());
        // Added in 64 bits, so a huge count cannot overflow. With 100 entries, first 90 and count
        // 20 read positions 90 to 99; first -5 and count 10 read 0 to 4.
        const auto end = std::clamp<std::int64_t>(std::int64_t{first} + count, begin, Size());
        page.reserve(end - begin);
        for (int position = begin; position < end; ++position) {
            MNEntry entry(mDatabase);
            // A failed read ends the page early and keeps the entries before it.
            if (Failed(entry.Read(mListed[position], parts)))
                break;
            page.push_back({KeyAt(position), std::move(entry)});
        }
    });
    return page;
}

std::vector<EntryId> MNEntryCollector::ListedEntries()
{
    std::vector<EntryId> entries;
    Look([&] { entries = mListed; });
    return entries;
}

MNEntrySet MNEntryCollector::EntriesBetween(const MNKey& low, const MNKey& high)
{
    MNEntrySet entries;
    Look([&] {
        // Both ends are included.
        const int end = CountUpTo(high);
        for (int position = CountBefore(low); position < end; ++position)
            entries.Add(mListed[position]);
    });
    return entries;
}

bool MNEntryCollector::First(MNEntry& entry, const MNKey& from, ReadParts parts)
{
    // Kept for the calls of Next and Previous that follow.
    mParts = parts;
    return Step(entry, [&] { return CountBefore(from); });
}

bool MNEntryCollector::Last(MNEntry& entry, const MNKey& from, ReadParts parts)
{
    mParts = parts;
    // The last entry at or before the key; -1 when there is none, which Step turns down.
    return Step(entry, [&] { return CountUpTo(from) - 1; });
}

bool MNEntryCollector::Next(MNEntry& entry)
{
    // Without a position, the count up to the old key is the place of the next entry, even if the
    // old one has left the list.
    return Step(entry, [&] { return mPosition ? *mPosition + 1 : CountUpTo(mKey); });
}

bool MNEntryCollector::Previous(MNEntry& entry)
{
    return Step(entry, [&] { return (mPosition ? *mPosition : CountBefore(mKey)) - 1; });
}

bool MNEntryCollector::Step(MNEntry& entry, const std::function<int()>& position)
{
    bool found = false;
    Look([&] {
        const int next = position();
        if (next < 0 || next >= Size() || Failed(entry.Read(mListed[next], mParts)))
            return;
        // Set only after a successful read, so a step past the end leaves the key where it was.
        mKey = KeyAt(next);
        mPosition = next;
        found = true;
    });
    return found;
}

void MNEntryCollector::Look(const std::function<void()>& work)
{
    SearchResult& result = *mSearch.mResult;
    mStatus = result.Look([&] {
        const std::int64_t version = result.Generation(mDatabase.Catalog().Log().Current());
        if (version != mListedVersion) {
            Relist();
            // Set last, so that a Relist cut short by an exception is done again the next time.
            mListedVersion = version;
        }
        work();
    });
}

void MNEntryCollector::Relist()
{
    EntryCatalog& catalog = mDatabase.Catalog();
    // The old position means nothing in the new list; the key takes over.
    mPosition.reset();
    // A copy, because the filters below must not touch the catalog's own list. They keep the
    // order, which the binary search in CountBefore needs.
    mListed = catalog.Order(mIndex);

    const auto keepIf = [this](const MNEntrySet& set, bool member) {
        std::erase_if(mListed, [&](EntryId entry) { return set.Contains(entry) != member; });
    };
    if (const std::optional<MNEntrySet>& matching = mSearch.mResult->Matching())
        keepIf(*matching, true);
    if (mKind)
        keepIf(catalog.OfKind(*mKind), true);
    if (const MNEntrySet& hidden = catalog.Hidden(); !hidden.IsEmpty())
        keepIf(hidden, false);
}

MNKey MNEntryCollector::KeyAt(int position) const
{
    return mDatabase.Catalog().KeyOf(mIndex, mListed[position]).value_or(MNKey());
}

int MNEntryCollector::CountBefore(const MNKey& key) const
{
    return mDatabase.Catalog().CountBefore(mIndex, mListed, key);
}

int MNEntryCollector::CountUpTo(const MNKey& key) const
{
    const int before = CountBefore(key);
    // When the key is not listed, the entry at this place has a higher one, and nothing is added.
    return before < Size() && KeyAt(before) == key ? before + 1 : before;
}

MNPhoneCallCollector::MNPhoneCallCollector(MNAccessMgr& search, CallDirection direction)
    : MNEntryCollector(IndexId::CallDate, search, CallsGoing(direction))
{
}
