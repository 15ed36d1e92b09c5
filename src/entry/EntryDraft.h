// What an entry editor works on, and its way from and to the database: a new entry, a stored one with its lock, one
// occurrence of a series, or the changes that a Multiple Modify makes to every selected entry.
#pragma once

#include "rvdb/Entry.h"
#include "rvdb/EntryTemplate.h"

#include <optional>

class MNSelectionMgr;

class EntryDraft
{
public:
    static EntryDraft ForNewEntry(MNDatabase& database, EntryType type);
    static EntryDraft ForSelection(MNDatabase& database, const MNSelectionMgr& selection);
    /// Reads and locks a stored entry; one that is in use elsewhere comes read-only. Nothing when it is not to be
    /// edited: the user has then been told why, or shown the editor that already has it.
    static std::optional<EntryDraft> SetupEntry(MNDatabase& database, EntryId id);

    MNEntry& Entry() { return mEntry; }
    const MNEntry& Entry() const { return mEntry; }
    /// The stored entry that is being edited, if any.
    EntryId StoredId() const { return mSeries ? mSeries->Id() : mEntry.Id(); }

    bool IsNew() const { return !mEntry.Original(); }
    bool MayModify() const { return mMayModify; }
    bool MayDelete() const { return mMayModify && mEntry.Record().IsStored() && mEntry.CanDelete(); }
    bool IsMultiple() const { return mChanges.has_value(); }
    /// Null outside a Multiple Modify.
    EntryTemplate* Changes() { return mChanges ? &*mChanges : nullptr; }

    /// Stores it and gives the lock back. After a failure, which is reported, everything is as it was.
    bool Save();
    /// Deletes the entry as it is stored. On Status::Cancelled the changes and the lock are kept.
    Status Delete();

    /// Both leave a new entry that may be modified.
    void StartAnother();
    void StartDuplicate();

private:
    explicit EntryDraft(MNDatabase& database) : mEntry(database) {}

    Status Open(EntryId id);
    Status Lock(EntryId id);
    Status AskWhichOccurrences();
    Status WriteOccurrence();
    void ApplyToSelection();

    MNEntry mEntry;
    std::optional<MNEntry> mSeries; ///< of which the entry is a detached occurrence
    un_date_time mOccurrence;
    std::optional<EntryTemplate> mChanges;
    bool mMayModify = true;
};
