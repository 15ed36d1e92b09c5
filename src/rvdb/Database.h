// A user's session with the storage engine, and the database that is open in it, if any. The object
// works with none open: whatever needs one then answers NoDatabase, or is empty.
//
// Database N is the SQLite file N.GVL and its companion N.EVL, which carries the locks. A failure of
// the open file is told to the user before the call returns Reported; see Check() for the rest.
#pragma once

#include "rvdb/DatabaseOptions.h"
#include "rvdb/EntrySet.h"
#include "rvdb/EntryTypes.h"
#include "rvdb/RecordLock.h"
#include "rvdb/format/DateFormat.h"
#include "rvdb/labels/AddressCustomization.h"
#include "rvdb/labels/Labels.h"
#include "rvdb/system/System.h"
#include "rvdb/system/UserRecord.h"
#include "rvdb/whocat/WhoCatMgr.h"
#include "rvos/Status.h"
#include "rvos/TaskFeedback.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class AlarmKeeper;
class EntryCatalog;
class MNEntry;
class MNLastPath;
class RVDBListener;
class RVTextIndexerFunctor;
class Store;
struct AlarmRecord;
struct EntryRecord;
struct SearchCriteria;

struct DatabaseMember
{
    UserNumber number = kNonMember;
    QString login; ///< the name in the installation's user table
    bool mayIndexText = false;
};

class MNDatabase
{
public:
    static constexpr int kMaxName = 8;
    static constexpr int kMaxPath = 515;
    static constexpr QStringView kDataExtension = u".GVL";
    static constexpr QStringView kLockExtension = u".EVL";

    enum class OpenMode { Quiet, Interactive };

    /// `userName` and `userIndex` are those of the installation's user table.
    MNDatabase(RVDBListener& listener, const MNSystem& system, const QString& userName, int userIndex);
    ~MNDatabase();
    Q_DISABLE_COPY_MOVE(MNDatabase)

    /// Reads the user's preferences.
    Status Init();
    void AttachSystem(const MNSystem& system) { mSystem = system; }
    const MNSystem& System() const { return mSystem; }
    MNUserRecord& User() { return mUser; }
    const MNUserRecord& User() const { return mUser; }
    RVDBListener& Listener() const { return mListener; }

    /// What Open and Create will work on. Setting it does not disturb a database that is open.
    void SetLocation(const QString& folder, const QString& name);
    const QString& Path() const { return mPath; } // ends in '/'
    const QString& Name() const { return mName; }
    /// Files are found whatever the case of their names.
    static bool Exists(const QString& folder, const QString& name);
    static QString DataFile(const QString& folder, const QString& name);
    static QString LockFileOf(const QString& folder, const QString& name);

    /// Makes an empty database whose manager is the user, known in it as `ownerName`. None is
    /// open afterwards. Failures are reported.
    Status Create(const QString& ownerName, bool networked);
    /// Closes what is open, asks the listener for the password if there is one (LoginAbandoned), and
    /// moves the database to the front of `lastPath`. A non-member who has no access is told so in
    /// the interactive mode (OpenRefused) and not in the quiet one (OpenBlocked). Nothing else is reported.
    Status Open(OpenMode mode = OpenMode::Interactive, MNLastPath* lastPath = nullptr);
    void Close();
    bool IsOpen() const;
    /// Copies the open database, ids and all, and never over another. Failures are reported.
    Status CopyTo(const QString& folder, const QString& name);
    /// Asks first (Cancelled on No), then closes and removes the open database. Failures are reported.
    Status DeleteDatabase();
    /// Removes a database that nobody has open (else InUse), without a question. Renaming is CopyTo,
    /// opening the copy, and this.
    Status RemoveFiles(const QString& folder, const QString& name) const;

    /// Why nothing may write, replace, move, copy into or delete a database's files in `folder` of this
    /// installation: it, or the installation, lies on a share whose locks never reach the other computers, so that
    /// neither a record lock nor the lock that tells that a database is in use sees their users. Nothing otherwise,
    /// and never for a single-user installation.
    static std::optional<QString> LocklessShareReason(const MNSystem& system, const QString& folder);
    /// Reported, having told the user that `doing` is refused and why, when `folder` lies on such a share.
    static Status RefuseOnLocklessShare(const MNSystem& system, const QString& folder, const QString& doing);

    const DatabaseOptions& Options() const { return mOptions; }
    bool IsNetworked() const { return mOptions.networked; }
    bool KeepsRights() const { return mOptions.networked && !mOptions.emulatesNetwork; }
    /// Nothing is written to a database of a networked installation while it, or the installation, lies on a
    /// share whose locks never reach the other computers: their writers would damage the file.
    bool IsReadOnly() const { return IsOpen() && mLocklessShare.has_value(); }
    /// Reported, having told the user why, when the open database is read-only.
    Status RefuseIfReadOnly();
    /// Keeps other users from changing the options until SaveOptions or UnlockOptions.
    Status LockOptions();
    void UnlockOptions() { mOptionsLock.Release(); }
    /// For those who CanAdminister. A new quarter start reaches the recurring entries too.
    Status SaveOptions(const DatabaseOptions& options);

    /// Where no rights are kept, everybody is a member and may do everything.
    bool IsMember() const { return mUser.IsMember(); }
    bool CanAdminister() const; ///< the supervisor and the manager
    bool CanAddEntries() const;
    bool CanIndexText() const;
    std::vector<DatabaseMember> Members();
    /// Makes the user of that login name a member; Duplicate for one who is.
    Status AddMember(const QString& login);

    /// What the open database holds besides its entries; with none open, what a new one would hold.
    RVWhoCatMgr& WhoCat() { return mWhoCat; }
    const RVWhoCatMgr& WhoCat() const { return mWhoCat; }
    const MNCustomFields& CustomFields() const { return mCustomFields; }
    const MNCallStatus& CallStatus() const { return mCallStatus; }
    const MNExpenseType& ExpenseTypes() const { return mExpenseTypes; }
    const RVAddressCustomization& AddressFormats() const { return mAddressFormats; }

    /// As the user prefers them.
    QString FormatDate(un_date_time date, DateStyle style = DateStyle::Plain) const
    {
        return RvdbFormatDate(date, style, mUser.preferences);
    }
    QString FormatTime(int minutes, TimeStyle style = TimeStyle::Display) const
    {
        return RvdbFormatTime(minutes, style, mUser.preferences);
    }
    QString DescribeRecurrence(const RecurrenceRule& rule) const { return rule.Describe(mUser.preferences); }
    /// "Office: (212) 555-1234 x12", with the installation's label for a row without a description.
    QString FormatPhoneListText(const PhoneRow& row, int index) const
    {
        return RvdbFormatPhoneListText(row, index, mSystem.DefaultPhoneLabels());
    }

    /// The user's week and the database's quarters, by which entries recur.
    RecurrenceCalendar Calendar() const { return {mUser.preferences.FirstWeekday(), mOptions.quarterStart}; }
    /// The user's alarm file beside the open database.
    QString AlarmFilePath() const;
    /// False when the alarm is of the open database, and its entry or that occurrence is gone.
    bool IsAlarmStillDue(const AlarmRecord& alarm);

    /// Runs `work` as one transaction, which is undone unless it returns Ok. The listener hears of it
    /// once, at the end. It makes many writes fast, but keeps other users waiting: show no dialog and
    /// no progress inside, and do a long job in pieces of some hundred entries.
    Status Transact(const std::function<Status()>& work);
    /// The fastest way to add many entries, all or none. Start each from NewRecord(); each gets its id.
    Status AddEntries(std::span<EntryRecord> records);
    /// The same for the records that `next` gives one by one, until it gives none, so that they need not all be
    /// held at once. It runs inside the transaction: it may add who/cat items, but shows nothing.
    Status AddEntries(const std::function<EntryRecord*()>& next);
    EntryRecord NewRecord(EntryType type);

    /// Links go both ways, need no lock, and may be made or broken twice. The user must be able to
    /// view both entries.
    Status LinkEntries(EntryId one, EntryId other);
    Status UnlinkEntries(EntryId one, EntryId other);

    /// The entries of a kind that the user may view. No record is read.
    MNEntrySet EntriesOfKind(EntryKind kind);
    MNEntrySet EntriesOfType(EntryType type) { return EntriesOfKind(KindOf(type)); }
    /// Differs from an earlier answer when any entry was written or deleted since, by anyone.
    std::int64_t GetVersion();
    /// For the main timer: tells the listener, and answers true, when other users have committed.
    bool PollChanges();

    /// The number of entries that the word index lacks; nothing when the file cannot be read.
    std::optional<int> GetTextIndexState();
    /// About how many bytes of text a word search has to read for want of the index.
    std::int64_t GetTextStoreSize();
    /// Adds the lacking entries in batches, so that a cancelled build is taken up where it stopped.
    Status BuildTextIndex(RVTextIndexerFunctor& functor, RVTaskFeedbackProtocol& feedback = SilentFeedback());

    /// The result is empty when someone else holds the lock, or no database is open.
    [[nodiscard]] RecordLock Lock(LockId id, LockMode mode, int tries = 1);
    /// How this program holds the entry.
    LockMode GetLockMode(EntryId entry) const;

    /// For the engine's own use.
    Store& GetStore() const { return *mStore; }
    EntryCatalog& Catalog() const { return *mCatalog; }
    /// Store::Read and Store::Write, with everything that is cached brought up to date first.
    Status Look(const std::function<Status()>& work);
    Status Change(const std::function<Status()>& work);
    /// Change, for work after which the options, the members and the lists are to be read anew.
    Status ChangeHeader(const std::function<Status()>& work);
    Status LoadLabels();
    /// Tells the listener of a new assignee or category, once no transaction is open.
    void AnnounceItem(WhoCatId item);
    const QString& OpenName() const { return mOpenName; }

private:
    friend class MNAccessMgr;
    friend class MNEntry;

    Status Connect(const QString& dataFile);
    Status Admit(const QString& dataFile, OpenMode mode);
    Status Quietly(const std::function<Status()>& work);
    Status OnStoreFailure(Status status);
    void CatchUp();
    void LoadHeader();
    void LoadMembership();
    void ForgetRecords();
    UserNumber EnrolFounders(const QString& ownerName);
    std::optional<UserNumber> Enrol(const QString& login, const QString& name, std::optional<UserNumber> number = {});
    void MoveQuarterlyEntries();
    Status SetLink(EntryId one, EntryId other, bool linked);
    void Announce(const MNEntry* entry);

    RVDBListener& mListener;
    MNSystem mSystem;
    MNUserRecord mUser;
    QString mPath;
    QString mName;

    std::unique_ptr<Store> mStore;
    std::unique_ptr<EntryCatalog> mCatalog;
    QString mOpenPath;
    QString mOpenName;
    std::shared_ptr<LockFile> mLocks;
    RecordLock mInUse;
    RecordLock mOptionsLock;
    DatabaseOptions mOptions;
    std::optional<QString> mLocklessShare; ///< why the database opens read-only
    QStringList mToldShares;               ///< each reason is given once

    RVWhoCatMgr mWhoCat{*this};
    MNCustomFields mCustomFields{*this};
    MNCallStatus mCallStatus{*this};
    MNExpenseType mExpenseTypes{*this};
    RVAddressCustomization mAddressFormats;
    std::unique_ptr<AlarmKeeper> mAlarms;

    std::optional<std::int64_t> mDataVersion; ///< SQLite's, when the header was loaded
    bool mOthersCommitted = false;
    bool mIsLooking = false;
    bool mIsQuiet = false;
    bool mAnnouncementDue = false;
    std::vector<WhoCatId> mNewItems; ///< to be announced
    std::unique_ptr<SearchCriteria> mLastSearch;
};
