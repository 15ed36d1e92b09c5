// MNEntry: making, reading and copying.
#include "rvdb/Entry.h"

#include "rvdb/Database.h"
#include "rvdb/index/Catalog.h"
#include "rvdb/store/EntryTable.h"
#include "rvdb/store/Store.h"
#include "rvos/Clock.h"

#include <algorithm>

namespace {

// Keeps just what identifies an entry and decides access to it, for a user who may not see the
// rest.
EntryRecord WithoutContent(const EntryRecord& record)
{
    EntryRecord shell;
    shell.id = record.id;
    shell.type = record.type;
    shell.owner = record.owner;
    shell.rights = record.rights;
    return shell;
}

} // namespace

// Assigning a fresh entry first clears whatever this object held before. Nothing reaches the
// database until Write.
void MNEntry::InitNew(EntryType type)
{
    *this = MNEntry(*mDatabase);
    mRecord = mDatabase->NewRecord(type);
    mStamp = mRecord.modified;
}

// Takes the lock before reading, so that the record cannot be changed by another lock holder
// between the two steps. Until the read succeeds everything new stays in locals, so a failure
// leaves the previous record and lock in place.
Status MNEntry::Read(EntryId id, ReadParts parts, LockMode lock, int tries)
{
    if (!mDatabase->IsOpen())
        return Status::NoDatabase;
    if (id <= kNoEntry)
        return Status::NotFound;

    // Reading again the entry that is already held reuses its lock instead of competing with it.
    const bool isHeld = IsLocked() && id == Id();
    RecordLock newLock;
    if (lock == LockMode::Exclusive && !isHeld) {
        newLock = mDatabase->Lock(LockOf(id), lock, tries);
        if (!newLock)
            return Status::Locked;
    }

    const Status status = mDatabase->Look([&] {
        // A locked entry is read in full, whatever parts were asked for.
        const ReadParts wanted = isHeld || newLock ? ReadParts::All : parts;
        std::optional<StoredEntry> stored = EntryTable(mDatabase->GetStore()).Find(id, wanted);
        if (!stored)
            return Status::NotFound;
        Adopt(std::move(*stored));
        return Status::Ok;
    });
    if (Failed(status))
        return status;

    // When another entry is loaded, its lock replaces the old one. Without an exclusive request
    // `newLock` is empty, so the object then holds no lock.
    if (!isHeld)
        mLock = std::move(newLock);
    // Whoever cannot change the entry has no business keeping others from it.
    if (!CanModify())
        Unlock();
    return Status::Ok;
}

// Makes a stored entry the content of this object. `mRevision` is what Update later compares to
// notice a write by someone else. Clearing `mOriginal` is part of the job, so Write saves it
// around the call.
void MNEntry::Adopt(StoredEntry&& stored)
{
    const Viewer& viewer = mDatabase->Catalog().GetViewer();
    // Access is worked out from the full record first, since the next statement may move that
    // record away.
    mAccess = {viewer.CanView(stored.record), viewer.CanModify(stored.record), viewer.CanDelete(stored.record)};
    mRecord = CanView() ? std::move(stored.record) : WithoutContent(stored.record);
    mOriginal.reset();
    mRevision = stored.revision;
    mStamp = mRecord.modified;
    // A record stripped of its content has no notes left to complete.
    mNotesCut = stored.notesCut && CanView();
}

// Fetches the rest of notes that were read in part, and leaves everything else as it is.
Status MNEntry::ReadWhole()
{
    if (!CanView())
        return Status::NoRights;
    if (!mNotesCut)
        return Status::Ok;
    // Reads into a second object, because reading into this one would discard unsaved changes to
    // the other fields.
    MNEntry whole(*mDatabase);
    const Status status = whole.Read(Id());
    if (!Failed(status)) {
        mRecord.notes.text = whole.Record().notes.text;
        mNotesCut = false;
    }
    return status;
}

// Without a network every entry counts as the user's, whatever owner number it carries.
bool MNEntry::IsOwnedByUser() const
{
    return !mDatabase->IsNetworked() || mRecord.owner == mDatabase->User().Number();
}

// Turns the object into a new entry of this user. Ownership must be asked before the owner is
// overwritten below, or another user's personal items would stay in.
void MNEntry::BecomeUnstored()
{
    if (!IsOwnedByUser()) {
        // The personal items were another user's, and their numbers mean something else to this one.
        for (WhoCatSet* items : {&mRecord.assignees, &mRecord.categories, &mRecord.mailTo})
            *items = items->Only(WhoCatKinds::Shared);
    }
    mRecord.id = kNoEntry;
    mRecord.owner = mDatabase->User().Number();
    mRecord.created = mRecord.modified = mStamp = RvosGetNow();
    mOriginal.reset();
    mAccess = {};
    mRevision = 0;
    Unlock();
}

// The rest of the notes has to be fetched first, since without an id there is nothing left to read
// them by. The stored entry itself is untouched, and the copy exists only in memory until Write.
Status MNEntry::Duplicate()
{
    const Status status = ReadWhole();
    if (!Failed(status))
        BecomeUnstored();
    return status;
}

// Makes a single entry out of one occurrence: a series at 9:00 gives an entry at 9:00 on the
// occurrence's day. The series keeps that occurrence until ExcludeOccurrence is called on it.
Status MNEntry::DetachOccurrence(un_date_time occurrence)
{
    const Status status = Duplicate();
    if (!Failed(status)) {
        mRecord.recurrence = {};
        mRecord.date = mRecord.date.WithDateOf(occurrence);
    }
    return status;
}

// Carries over what the two types have in common. The old type's fields stay in the record, so
// changing back finds them again.
void MNEntry::ChangeType(EntryType type)
{
    if (type == Type())
        return;
    AddressFields& address = mRecord.address;
    CallFields& call = mRecord.call;

    if (mRecord.IsAddress() && type == EntryType::PhoneCall) {
        const QString person = QString(address.first + u' ' + address.last).trimmed();
        // The company stands in as the party when the address names no person.
        call.party = person.isEmpty() ? address.company : person;
        const auto phone = std::ranges::find_if_not(address.phones, &PhoneRow::IsEmpty);
        // The first phone row that is filled in, or an empty one.
        call.phone = phone == address.phones.end() ? PhoneRow() : *phone;
    } else if (mRecord.IsPhoneCall() && type == EntryType::Address && address == AddressFields()) {
        // Runs only while the address is still blank, so details already there are not
        // overwritten. The name splits at its last space: "Anna Maria Berg" gives "Anna Maria" and
        // "Berg". For "Berg" alone the index is -1, which leaves the first name empty.
        const qsizetype blank = call.party.lastIndexOf(u' ');
        address.first = call.party.left(std::max<qsizetype>(blank, 0));
        address.last = call.party.mid(blank + 1);
        address.phones.front() = call.phone;
    }
    if (type == EntryType::PhoneCall) {
        // A call does not recur and must have a date, so an undated one gets the present time.
        mRecord.recurrence = {};
        mRecord.date = mRecord.date.HasDate() ? mRecord.date : RvosGetNow();
    }
    mRecord.type = type;
}

// Gives an empty set for an unstored or unviewable entry and on failure. Linked entries that are
// hidden from the user are left out.
MNEntrySet MNEntry::Links() const
{
    MNEntrySet links;
    if (!mRecord.IsStored() || !CanView())
        return links;
    const Status status = mDatabase->Look([&] {
        for (SqlQuery row = mDatabase->GetStore().Query("SELECT other FROM links WHERE entry = ?", Id()); row.Step();)
            links.Add(row.Int(0));
        links.Subtract(mDatabase->Catalog().Hidden());
        return Status::Ok;
    });
    return Failed(status) ? MNEntrySet() : links;
}
