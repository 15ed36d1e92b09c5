// One entry of a database: a working record, optionally a saved copy to compare it with, and the
// entry's lock while it is being changed. Rights are enforced here.
//
//     MNEntry entry(database);
//     if (entry.Read(id, ReadParts::All, LockMode::Exclusive) == Status::Ok) {
//         entry.Record().address.company = "Ravelin";
//         status = entry.Write();
//     }
//
// Failures of the file are reported to the user before the call returns. Locked, NoRights and
// NotFound are not: the caller knows best what to say.
#pragma once

#include "rvdb/EntryRecord.h"
#include "rvdb/EntrySet.h"
#include "rvdb/RecordLock.h"
#include "rvos/Status.h"

#include <QString>

#include <cstdint>
#include <optional>

class MNDatabase;
struct EntryTemplate;
struct StoredEntry;

enum class ReadParts {
    Summary, ///< everything but the notes past their first EntryNotes::kMaxSummary characters
    All,
};

/// What the entries of one Delete command share.
struct DeletePass
{
    bool allOccurrences = false; ///< set to delete whole series without asking, or by the user's answer
};

class MNEntry
{
public:
    enum class AfterWrite { Unlock, KeepLock };

    explicit MNEntry(MNDatabase& database) : mDatabase(&database) {}

    MNDatabase& Database() const { return *mDatabase; }
    EntryRecord& Record() { return mRecord; }
    const EntryRecord& Record() const { return mRecord; }
    EntryId Id() const { return mRecord.id; }
    EntryType Type() const { return mRecord.type; }

    /// Becomes a new, unstored entry with the user's and the database's defaults. A call is dated now.
    void InitNew(EntryType type);
    /// Only an exclusive lock keeps others out (Locked, even for another MNEntry of this program),
    /// and it always reads all parts. Reading the held entry again keeps its lock; reading another
    /// gives it back. Without the modify right no lock is kept, and without the view right only the id,
    /// type, owner and rights arrive.
    Status Read(EntryId id, ReadParts parts = ReadParts::All, LockMode lock = LockMode::None, int tries = 1);
    void Unlock() { mLock.Release(); }
    bool IsLocked() const { return mLock.IsHeld(); }

    /// The saved copy: the record as it was at KeepOriginal, until the next Read or InitNew.
    void KeepOriginal() { mOriginal = mRecord; }
    const std::optional<EntryRecord>& Original() const { return mOriginal; }
    bool IsChanged() const { return mOriginal != mRecord; }

    /// By the rights and owner as stored, whatever the working record says by now.
    bool CanView() const { return mAccess.view; }
    bool CanModify() const { return mAccess.modify; }
    bool CanDelete() const { return mAccess.remove; }
    bool IsOwnedByUser() const;

    /// Settles what follows from other fields: lengths, the date of a series, the alarm's date.
    /// Write does it too.
    void PrepareWrite();
    /// Adds the entry or replaces the stored one, and tells the listener. It stamps `modified`
    /// unless the caller has set it. An entry read without a lock answers Locked if it is held or
    /// has changed meanwhile. Links are never touched, nor are notes that were only read in part.
    Status Write(AfterWrite after = AfterWrite::Unlock);
    /// Also removes its links and alarms. For a recurring entry the listener is asked which
    /// occurrences are meant (Cancelled if the user will not say). The lock is given back.
    Status Delete(DeletePass& pass);
    Status Delete();
    /// Clears an address's follow-up and alarm, or moves a series on to its next occurrence; marks
    /// other types finished. Writes the entry and gives the lock back.
    Status Finish();
    /// Changes the record as `changes` says, writes it and gives the lock back.
    Status ApplyTemplate(const EntryTemplate& changes);
    /// Becomes an unstored copy that the user owns, without links. Write adds it.
    Status Duplicate();
    /// Turns the record into one of another type, carrying over the name and first phone number.
    void ChangeType(EntryType type);

    /// Takes one occurrence out of the series and writes the entry, keeping any lock.
    Status ExcludeOccurrence(un_date_time occurrence);
    /// Becomes an unstored, one-off copy on that date. The series is left as it is.
    Status DetachOccurrence(un_date_time occurrence);
    un_date_time GetOccurrenceDate() const { return mRecord.date; }

    /// The entries linked with this one now (see MNDatabase::LinkEntries).
    MNEntrySet Links() const;

    /// Short texts for buttons and columns: "None", "Self", a name, or several.
    QString GetOwnerText() const;
    QString GetAssigneeText() const;
    QString GetCategoryText() const;
    QString GetMailToText() const;
    /// The entry as plain text of several lines; empty without the view right.
    QString GetClipboardText() const;

private:
    struct Access
    {
        bool view = true;
        bool modify = true;
        bool remove = true;
    };

    void BecomeUnstored();
    void Adopt(StoredEntry&& stored);
    Status ReadWhole();
    Status HoldLock();
    Status Insert(EntryRecord& record);
    Status Update(StoredEntry& entry);
    Status Remove();

    MNDatabase* mDatabase;
    EntryRecord mRecord;
    std::optional<EntryRecord> mOriginal;
    RecordLock mLock;
    Access mAccess;
    std::int64_t mRevision = 0; ///< of the stored entry when it was read
    un_date_time mStamp;        ///< `modified` as read or stamped, to tell when the caller set it
    bool mNotesCut = false;
};
