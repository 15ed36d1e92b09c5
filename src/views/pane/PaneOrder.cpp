/*
 * Translates positions counted from the top of a list into positions of a collector, which may run
 * the other way and be limited by two keys. Begin and End are worked out anew at each call, so the
 * results follow the collector as it changes.
 */
#include "views/pane/PaneOrder.h"

#include <algorithm>
#include <utility>

PaneOrder::PaneOrder(MNEntryCollector collector, Direction direction, MNKey low, MNKey high)
    : mCollector(std::move(collector)), mDirection(direction), mLow(std::move(low)), mHigh(std::move(high))
{
}

// Counts the entries up to and including the key: an entry at position 4 gives 5. A key that names
// no entry, or one not found there, adds nothing to those before it.
int PaneOrder::CountUpTo(const MNKey& key)
{
    if (key == MNKey::Highest())
        return mCollector.Count();
    const int before = mCollector.PositionOfKey(key);
    return key.Entry() != kNoEntry && mCollector.KeyAtPosition(before) == key ? before + 1 : before;
}

int PaneOrder::Begin()
{
    return mLow.IsLowest() ? 0 : mCollector.PositionOfKey(mLow);
}

int PaneOrder::End()
{
    return CountUpTo(mHigh);
}

int PaneOrder::Count()
{
    // Bounds that enclose nothing could give a negative difference.
    return std::max(End() - Begin(), 0);
}

int PaneOrder::PositionOf(const MNKey& key)
{
    if (key == StartKey())
        return 0;
    // In reverse, with End() at 10 and the key at collector position 7, this is 10 - 8 = 2, as the
    // entries at 9 and 8 are listed above it.
    const int position = IsReverse() ? End() - CountUpTo(key) : mCollector.PositionOfKey(key) - Begin();
    return std::clamp(position, 0, Count());
}

MNKey PaneOrder::KeyAt(int position)
{
    return mCollector.KeyAtPosition(IsReverse() ? End() - 1 - position : Begin() + position);
}

std::vector<CollectedEntry> PaneOrder::Read(int first, int count)
{
    count = std::min(count, Count() - first);
    if (count <= 0)
        return {};
    // A reversed page is read forwards and then turned: with End() at 10, the first 3 rows are
    // read as 7, 8, 9 and returned as 9, 8, 7.
    std::vector<CollectedEntry> page =
        mCollector.ReadPage(IsReverse() ? End() - first - count : Begin() + first, count);
    if (IsReverse())
        std::ranges::reverse(page);
    mRecordsRead += std::ssize(page);
    return page;
}

MNEntrySet PaneOrder::EntriesBetween(const MNKey& one, const MNKey& other)
{
    return mCollector.EntriesBetween(std::min(one, other), std::max(one, other));
}
