/*
 * Holds the selection as a set of ids, and moves the counts by whatever each change did to that
 * set. A change ends in NotifyChanged unless the caller asked for silence. While updates are
 * cached, that call only leaves a mark, and CacheUpdates delivers it once when the caching ends.
 */
#include "workspace/SelectionMgr.h"

#include "workspace/Workspace.h"

#include <algorithm>
#include <utility>

namespace {

// Tasks and events share a count.
int CounterOf(EntryType type)
{
    return static_cast<int>(type == EntryType::Event ? EntryType::Task : type);
}

} // namespace

int MNSelectionMgr::CountOf(EntryType type) const
{
    const int counter = CounterOf(type);
    return counter < kStoredEntryTypes ? mTypeCounts[counter] : 0;
}

void MNSelectionMgr::CountType(EntryType type, int change)
{
    if (const int counter = CounterOf(type); counter < kStoredEntryTypes)
        mTypeCounts[counter] += change;
}

void MNSelectionMgr::ClearSelection(Anchor anchor, Notify notify)
{
    if (anchor == Anchor::Clear)
        mAnchor.Clear();
    mSet.Clear();
    mTypeCounts = {};
    mFlaggedCount = 0;
    if (notify == Notify::Yes)
        NotifyChanged();
}

void MNSelectionMgr::SelectEntry(const SelectedRow& row, Notify notify)
{
    // Clearing and toggling would each notify. Under this guard they end in a single notice, which
    // waits further if an outer scope is caching.
    const CachedSelectionUpdates once(*this);
    ClearSelection();
    ToggleEntryInSelection(row, notify);
}

void MNSelectionMgr::ToggleEntryInSelection(const SelectedRow& row, Notify notify)
{
    if (row.id <= kNoEntry)
        return;
    mSet.Toggle(row.id);
    // Asked after the toggle, so it tells which way the row went. The row must carry the same type
    // as when it was selected, or the counts drift.
    const int change = mSet.Contains(row.id) ? 1 : -1;
    CountType(row.type, change);
    if (row.isOccurrence && !row.isFinished)
        mFlaggedCount = std::max(0, mFlaggedCount + change);

    if (notify == Notify::Yes) {
        mAnchor = row.key;
        NotifyChanged();
    }
}

void MNSelectionMgr::AddEntries(const MNEntrySet& ids, EntryType type)
{
    const int before = mSet.Count();
    mSet.Union(ids);
    // Counts only the ids that were new: with 3 selected and 4 added, one of them already there,
    // the count rises by 3.
    CountType(type, mSet.Count() - before);
    NotifyChanged();
}

void MNSelectionMgr::NotifyChanged()
{
    // Sets the mark while caching, and clears it when the notice really goes out.
    mRefreshPending = mCaching;
    if (mCaching)
        return;
    Workspace& workspace = Workspace::Current();
    workspace.Menus().UpdateEntryOptions();
    workspace.StatusBar().UpdateSelectionCount(Count());
    emit workspace.Events().SelectionChanged();
}

bool MNSelectionMgr::CacheUpdates(bool on)
{
    const bool wasCaching = std::exchange(mCaching, on);
    if (!on && mRefreshPending)
        NotifyChanged();
    return wasCaching;
}

int MNSelectionMgr::ForEach(MNEntry& entry, const EntryOperation& operation) const
{
    return Workspace::Current().Frame().ForEachSelected(entry, operation);
}
