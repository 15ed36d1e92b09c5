// The entries of a pane as it lists them: a collector's, forwards or backwards, all or those between two keys.
// Positions count from 0 at the top of the list.
#pragma once

#include "rvdb/Collector.h"

#include <cstdint>
#include <optional>
#include <vector>

class PaneOrder
{
public:
    enum class Direction { Forward, Reverse };

    explicit PaneOrder(MNEntryCollector collector, Direction direction = Direction::Forward, MNKey low = {},
                       MNKey high = MNKey::Highest());

    MNEntryCollector& Collector() { return mCollector; }
    bool IsReverse() const { return mDirection == Direction::Reverse; }

    int Count();
    /// A key before the first entry, whichever that is or will be.
    const MNKey& StartKey() const { return IsReverse() ? mHigh : mLow; }
    /// The position of the first entry that does not come before the key.
    int PositionOf(const MNKey& key);
    MNKey KeyAt(int position);

    /// The entries at those of the positions that exist, from the top down.
    std::vector<CollectedEntry> Read(int first, int count);
    /// How many records Read has fetched so far.
    std::int64_t RecordsRead() const { return mRecordsRead; }

    /// These two read no record. The keys are included, and may be given in either order.
    MNEntrySet EntriesBetween(const MNKey& one, const MNKey& other);
    MNEntrySet AllEntries() { return EntriesBetween(mLow, mHigh); }

private:
    /// The collector's positions of the first entry, and of the one after the last.
    int Begin();
    int End();
    int CountUpTo(const MNKey& key);

    MNEntryCollector mCollector;
    Direction mDirection;
    MNKey mLow;
    MNKey mHigh;
    std::int64_t mRecordsRead = 0;
};
