// The one set of entries that are selected in the lists, with a count for each entry type. It keeps the frame's entry
// commands and the status bar's count in step with itself.
#pragma once

#include "rvdb/EntrySet.h"
#include "rvdb/EntryTypes.h"
#include "rvdb/Key.h"
#include "workspace/WorkspaceFrame.h"

#include <array>

/// What the selection needs to know of a list row.
struct SelectedRow
{
    EntryId id = kNoEntry;
    EntryType type = EntryType::Address;
    MNKey key;
    bool isOccurrence = false; ///< of a recurring entry
    bool isFinished = false;
};

class MNSelectionMgr
{
public:
    enum class Anchor { Keep, Clear };
    enum class Notify { No, Yes };

    int Count() const { return mSet.Count(); }
    int CountOf(EntryType type) const;
    /// The unfinished occurrences of recurring entries, about whose deletion the engine asks its own question.
    int FlaggedCount() const { return mFlaggedCount; }
    bool IsSelected(EntryId id) const { return mSet.Contains(id); }
    /// The lowest selected id, or kNoEntry.
    EntryId FindSelectedEntry() const { return mSet.Next(); }
    const MNEntrySet& GetSelectedSet() const { return mSet; }

    /// The row from which a range is selected.
    bool IsAnchored() const { return !mAnchor.IsLowest(); }
    const MNKey& AnchorKey() const { return mAnchor; }

    void ClearSelection(Anchor anchor = Anchor::Clear, Notify notify = Notify::Yes);
    /// With Notify::Yes these two also make the row the anchor.
    void SelectEntry(const SelectedRow& row, Notify notify = Notify::Yes);
    void ToggleEntryInSelection(const SelectedRow& row, Notify notify = Notify::Yes);
    /// Adds entries of one type in bulk, without looking at any of them. The anchor stays.
    void AddEntries(const MNEntrySet& ids, EntryType type);
    /// Tells the frame and the status bar, after changes made with Notify::No.
    void NotifyChanged();

    /// While updates are cached, the frame is told once, when the caching ends. Returns the previous setting.
    bool CacheUpdates(bool on);

    /// Reads each selected entry into `entry` with a lock and runs the operation on it. Returns the number of failures.
    int ForEach(MNEntry& entry, const EntryOperation& operation) const;

private:
    void CountType(EntryType type, int change);

    MNEntrySet mSet;
    MNKey mAnchor;
    std::array<int, kStoredEntryTypes> mTypeCounts{};
    int mFlaggedCount = 0;
    bool mCaching = false;
    bool mRefreshPending = false;
};

/// Caches the selection's updates for a scope.
class CachedSelectionUpdates
{
public:
    explicit CachedSelectionUpdates(MNSelectionMgr& selection)
        : mSelection(selection), mWasCaching(selection.CacheUpdates(true))
    {
    }
    ~CachedSelectionUpdates() { mSelection.CacheUpdates(mWasCaching); }
    Q_DISABLE_COPY_MOVE(CachedSelectionUpdates)

private:
    MNSelectionMgr& mSelection;
    bool mWasCaching;
};
