// MNEntry: writing, deleting and finishing.
#include "rvdb/Database.h"
#include "rvdb/Entry.h"
#include "rvdb/Listener.h"
#include "rvdb/entry/EntryRules.h"
#include "rvdb/index/Catalog.h"
#include "rvdb/store/EntryTable.h"
#include "rvdb/store/Store.h"
#include "rvos/Clock.h"

#include <QScopeGuard>

namespace {

// They are the owner's, and the same numbers mean other items to anyone else.
void KeepPersonalItems(const EntryRecord& stored, EntryRecord& record)
{
    for (const auto items : {&EntryRecord::assignees, &EntryRecord::categories, &EntryRecord::mailTo})
        record.*items = (record.*items).Only(WhoCatKinds::Shared) | (stored.*items).Only(WhoCatKinds::Personal);
}

} // namespace

// Settles the working record itself, so corrections such as shortened texts remain visible even if
// the write then fails.
void MNEntry::PrepareWrite()
{
    SettleRecord(mRecord, RvosGetNow(), mDatabase->Calendar());
}

// Checks and settles the record, then stores a copy under the entry's lock. On success the copy is
// adopted as the new state; on failure the settled working record is still there to try again.
Status MNEntry::Write(AfterWrite after)
{
    if (const Status fault = CheckRecord(mRecord); Failed(fault))
        return fault;
    PrepareWrite();

    // The working record changes only once the write is safe.
    StoredEntry written{mRecord, 1, mNotesCut};
    // An unchanged stamp means nobody set the time, so it becomes now. A value set on purpose
    // differs from `mStamp` and is kept.
    if (written.record.modified == mStamp)
        written.record.modified = RvosGetNow();

    // A failed write gives back only a lock it took itself. One held before stays, so editing can
    // go on.
    const bool wasLocked = IsLocked();
    Status status = mRecord.IsStored() ? HoldLock() : Status::Ok;
    if (!Failed(status))
        status = mDatabase->Change([&] { return mRecord.IsStored() ? Update(written) : Insert(written.record); });
    if (Failed(status)) {
        if (!wasLocked)
            Unlock();
        return status;
    }

    // Must be asked before Adopt, which brings in the new id.
    const bool isNew = !mRecord.IsStored();
    // Adopt clears the original, so it is carried around the call.
    std::optional<EntryRecord> original = std::move(mOriginal);
    Adopt(std::move(written));
    mOriginal = std::move(original);
    if (after == AfterWrite::Unlock)
        Unlock();
    else if (isNew)
        mLock = mDatabase->Lock(LockOf(Id()), LockMode::Exclusive);
    mDatabase->Announce(this);
    return Status::Ok;
}

// Keeps a lock that is already held, so it can be called again without harm.
Status MNEntry::HoldLock()
{
    if (!mDatabase->IsOpen())
        return Status::NoDatabase;
    if (!IsLocked())
        mLock = mDatabase->Lock(LockOf(Id()), LockMode::Exclusive);
    return IsLocked() ? Status::Ok : Status::Locked;
}

// Works on the copy that Write passes in, so the working record gets no id if the change fails.
Status MNEntry::Insert(EntryRecord& record)
{
    const Viewer& viewer = mDatabase->Catalog().GetViewer();
    if (!viewer.mayWrite)
        return Status::NoRights;
    if (!viewer.isUnrestricted)
        record.owner = viewer.number;
    record.id = EntryTable(mDatabase->GetStore()).Insert(record);
    mDatabase->Catalog().Log().Note(record.id);
    return Status::Ok;
}

// Reads the stored state again inside the write and merges into the new record what this user may
// not change. Rights are judged on the stored record, since the working one may carry an edited
// owner or edited rights.
Status MNEntry::Update(StoredEntry& entry)
{
    EntryRecord& record = entry.record;
    EntryTable table(mDatabase->GetStore());
    const std::optional<StoredEntry> before = table.Find(record.id, ReadParts::All);
    if (!before)
        return Status::NotFound;
    const Viewer& viewer = mDatabase->Catalog().GetViewer();
    if (!CanView() || !viewer.CanModify(before->record))
        return Status::NoRights;
    // If this object read revision 4 and another user has since stored 5, writing would undo their
    // change. A lock taken only in Write does not prevent that, so the revision has to.
    if (before->revision != mRevision)
        return Status::Locked;

    // Only an unrestricted user can hand an entry to another owner, and only the owner or an
    // unrestricted user can change its rights.
    if (!viewer.isUnrestricted)
        record.owner = before->record.owner;
    if (!viewer.Owns(before->record))
        record.rights = before->record.rights;
    if (mDatabase->IsNetworked() && before->record.owner != viewer.number)
        KeepPersonalItems(before->record, record);
    // Puts the full stored notes back in place of the cut ones, which would otherwise overwrite
    // them. Clearing the flag tells Adopt that the notes are whole.
    if (std::exchange(entry.notesCut, false))
        record.notes.text = before->record.notes.text;
    if (record.IsRecurring()) // the quarters may have been moved while the entry was held
        SettleRecord(record, RvosGetNow(), mDatabase->Calendar());

    table.Update(before->record, record);
    entry.revision = before->revision + 1;
    mDatabase->Catalog().Log().Note(record.id);
    return Status::Ok;
}

Status MNEntry::Delete()
{
    DeletePass pass;
    return Delete(pass);
}

// `pass` carries an answer for all occurrences from one entry of a selection to the next. The lock
// is taken before the user is asked, so the entry stays held while they decide.
Status MNEntry::Delete(DeletePass& pass)
{
    if (!mRecord.IsStored())
        return Status::NotFound;
    const auto unlock = qScopeGuard([this] { Unlock(); });
    if (const Status refused = mDatabase->RefuseIfReadOnly(); Failed(refused))
        return refused;
    if (!CanDelete())
        return Status::NoRights;
    if (const Status status = HoldLock(); Failed(status))
        return status;
    if (!mRecord.IsRecurring() || pass.allOccurrences)
        return Remove();

    std::optional<OccurrenceChoice> choice;
    const auto ask = [&] { choice = mDatabase->Listener().Query_DeleteHowManyOcc(*this, GetOccurrenceDate()); };
    if (const Status status = mDatabase->GetStore().Interrupt(ask); Failed(status))
        return status;
    if (!choice)
        return Status::Cancelled;
    // Removing a single occurrence is a write to the series, not a deletion.
    if (choice->scope == OccurrenceChoice::Scope::Single)
        return ExcludeOccurrence(choice->date);
    // Later series in the same pass are then removed without a question.
    pass.allOccurrences = choice->scope == OccurrenceChoice::Scope::AllOfSelection;
    return Remove();
}

// Checks existence and rights again on the stored record, because either may have changed since
// this object was read.
Status MNEntry::Remove()
{
    const Status status = mDatabase->Change([&] {
        EntryTable table(mDatabase->GetStore());
        const std::optional<StoredEntry> stored = table.Find(Id(), ReadParts::Summary);
        if (!stored)
            return Status::NotFound;
        if (!mDatabase->Catalog().GetViewer().CanDelete(stored->record))
            return Status::NoRights;
        table.Delete(stored->record);
        mDatabase->Catalog().Log().Note(Id());
        return Status::Ok;
    });
    if (!Failed(status))
        mDatabase->Announce(nullptr);
    return status;
}

Status MNEntry::ExcludeOccurrence(un_date_time occurrence)
{
    if (!mRecord.IsRecurring() || !occurrence.IsValidDate())
        return Status::BadArgument;
    mRecord.recurrence.Exclude(occurrence);
    // Only excluding the current date moves the series. In a weekly series dated the 1st,
    // excluding the 1st moves it to the 8th, while excluding the 15th leaves it on the 1st.
    if (RvosCompareDates(occurrence, mRecord.date) == 0)
        MoveToOccurrence(mRecord, occurrence, mDatabase->Calendar());
    return Write(IsLocked() ? AfterWrite::KeepLock : AfterWrite::Unlock);
}

// What finishing means depends on the entry: a series moves on to its next occurrence, an address
// loses its date, and anything else is marked finished and loses its alarm.
Status MNEntry::Finish()
{
    const auto unlock = qScopeGuard([this] { Unlock(); });
    if (!CanModify())
        return Status::NoRights;

    const un_date_time now = RvosGetNow();
    if (mRecord.IsRecurring()) {
        // Occurrences that were missed are over too.
        mRecord.recurrence.Exclude(mRecord.date);
        // Searches from today or from the series date, whichever is later. A weekly series dated
        // the 1st and finished on the 20th moves to the 22nd; finished ahead of time, it moves to
        // the 8th, as the 1st is excluded by now.
        MoveToOccurrence(mRecord, RvosCompareDates(mRecord.date, now) < 0 ? now : mRecord.date, mDatabase->Calendar());
    } else if (mRecord.IsAddress()) {
        mRecord.date = {};
    } else {
        mRecord.finished = true;
        mRecord.alarm = {};
        if (Type() == EntryType::Task)
            mRecord.other.until = now;
    }
    return Write();
}
