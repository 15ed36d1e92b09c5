// MNDatabase: the files of a database, and making, opening, copying and deleting them.
#include "res/Strings.h"
#include "res/ids/Storage.h"
#include "rvdb/Database.h"
#include "rvdb/Listener.h"
#include "rvdb/SearchCriteria.h"
#include "rvdb/index/Catalog.h"
#include "rvdb/schedule/AlarmKeeper.h"
#include "rvdb/store/Schema.h"
#include "rvdb/store/Store.h"
#include "rvdb/system/LastPath.h"
#include "rvos/Errors.h"
#include "rvos/File.h"
#include "rvos/Mounts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <SQLiteCpp/Backup.h>
#include <sqlite3.h>

namespace {

constexpr QStringView kJournalSuffix = u"-journal";

QString AsFolder(const QString& folder)
{
    // An empty folder stays empty, since a slash alone would turn the current folder into the
    // root. "data" becomes "data/", and "data/" is left as it is.
    return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

bool IsUsableName(const QString& name)
{
    // A slash in the name would lead out of the folder it is joined to.
    return !name.isEmpty() && !name.contains(u'/');
}

// Opens `store` on a temporary file for `fill`. The file gets its name last: a database is there whole or not at all.
Status MakeDatabase(const QString& folder, const QString& name, Store& store, const std::function<Status()>& fill)
{
    if (!IsUsableName(name))
        return Status::BadArgument;
    // The added dot makes an empty folder testable as ".", the current one; "data/" is tested as
    // "data/.".
    if (!QFileInfo(folder + u'.').isDir())
        return Status::NotFound;
    // A lock file without its data file is enough to refuse the name here.
    if (MNDatabase::Exists(folder, name))
        return Status::FileExists;

    // The process id keeps apart the drafts of two processes that make the same database at once.
    const QString draft = QStringLiteral("%1%2.%3.tmp").arg(folder, name).arg(QCoreApplication::applicationPid());
    const auto removeDraft = [&] {
        QFile::remove(draft);
        QFile::remove(draft + kJournalSuffix.toString());
    };
    // An earlier process with the same id may have left a draft. The guard below repeats this on
    // every way out; after a successful rename it finds no draft to remove.
    removeDraft();
    const auto tidy = qScopeGuard(removeDraft);

    Status status = store.Open(draft, Store::Mode::Create);
    if (!Failed(status))
        status = fill();
    // Closed before the rename, and before the guard removes the draft, so that neither touches a
    // file that is still open.
    store.Close();
    if (Failed(status))
        return status;

    // The journal of a lost database of this name would be played back into the new one.
    const QString dataFile = MNDatabase::DataFile(folder, name);
    // Only while there is no data file: the journal beside an existing one belongs to it and may
    // be needed for its recovery.
    if (!QFile::exists(dataFile))
        QFile::remove(dataFile + kJournalSuffix.toString());
    // QFile::rename does not replace an existing file. If somebody else made the same database
    // since the test above, theirs stays and this one fails with FileExists.
    if (!QFile::rename(draft, dataFile))
        return QFile::exists(dataFile) ? Status::FileExists : Status::FileError;
    LockFile::Open(MNDatabase::LockFileOf(folder, name));
    static_cast<void>(RvosSyncFolder(folder));
    return Status::Ok;
}

Status Told(Status status, const QString& doing, std::source_location where = std::source_location::current())
{
    // The default argument is evaluated where Told is called, so Check gets the caller's place in
    // the source. Reported tells those further up that the failure has already been through Check.
    return Check(status, doing, where) ? Status::Ok : Status::Reported;
}

Store::Mode StoreMode(const std::optional<QString>& locklessShare)
{
    // Where locks do not reach other computers, the file is opened for reading only.
    return locklessShare ? Store::Mode::ReadOnly : Store::Mode::Existing;
}

// Looks at a file without leaving anything beside it.
Status Inspect(const QString& dataFile, Store::Mode mode)
{
    const QFileInfo info(dataFile);
    if (!info.exists())
        return Status::NotFound;
    // A folder in place of the file is no database, and no missing one either: its owner is told of it.
    if (!info.isFile())
        return Status::FileError;
    // A store of its own, so that a file that is missing or has the wrong schema is turned down
    // before Connect opens the lock file or touches mStore.
    Store store;
    const Status status = store.Open(dataFile, mode);
    return Failed(status) ? status : store.Read([&] { return CheckSchema(store); });
}

} // namespace

void MNDatabase::SetLocation(const QString& folder, const QString& name)
{
    // This only names the database for the next Create or Open. One that is open keeps its own
    // place in mOpenPath and mOpenName, which Connect sets.
    mPath = AsFolder(folder);
    mName = name;
}

bool MNDatabase::Exists(const QString& folder, const QString& name)
{
    return QFile::exists(DataFile(folder, name)) || QFile::exists(LockFileOf(folder, name));
}

QString MNDatabase::DataFile(const QString& folder, const QString& name)
{
    return RvosFindFile(AsFolder(folder), name + kDataExtension.toString());
}

QString MNDatabase::LockFileOf(const QString& folder, const QString& name)
{
    return RvosFindFile(AsFolder(folder), name + kLockExtension.toString());
}

// Locks taken through such a share keep the users of this computer apart, but not those of another.
std::optional<QString> MNDatabase::LocklessShareReason(const MNSystem& system, const QString& folder)
{
    // With a single user there is nobody for the locks to keep apart, so the kind of share does
    // not matter.
    if (system.IsSingleUser())
        return std::nullopt;
    // Both places are tested, the boot path first; the first share found without locks gives the
    // reason, even when the database's own folder is fine.
    for (const QString& place : {system.BootPath(), folder}) {
        if (const std::optional<MountPoint> share = RvosLocklessShareOf(place))
            return FormatString(Str::LocklessShare, place, share->type);
    }
    return std::nullopt;
}

Status MNDatabase::RefuseOnLocklessShare(const MNSystem& system, const QString& folder, const QString& doing)
{
    const std::optional<QString> reason = LocklessShareReason(system, folder);
    if (!reason)
        return Status::Ok;
    RVErrorRecord::ShowText(doing + u'\n' + *reason);
    return Status::Reported;
}

Status MNDatabase::Create(const QString& ownerName, bool networked)
{
    const QString doing = FormatString(Str::CreatingDatabase, mPath + mName);
    if (const Status refused = RefuseOnLocklessShare(mSystem, mPath, doing); Failed(refused))
        return refused;
    // MakeDatabase runs this once mStore is open on the draft. The schema comes first because the
    // later steps write into its tables, and WriteOptions last because the manager's number is
    // known only after EnrolFounders.
    const auto fill = [&] {
        return mStore->Write([&] {
            CreateSchema(*mStore);
            mWhoCat.AddEveryoneGroup();
            mOptions.networked = networked;
            mOptions.manager = EnrolFounders(ownerName);
            mOptions.managerIndex = mUser.Index();
            mOptions.systemId = mSystem.SystemId();
            mOptions.systemLocation = mSystem.GetUserSettingsPath();
            WriteOptions(*mStore, mOptions);
        });
    };
    // Frees mStore for the draft and empties mOptions before `fill` sets them. The second Close
    // drops them again, so Create leaves no database open, whether it worked or not.
    Close();
    const Status status = Quietly([&] { return MakeDatabase(mPath, mName, *mStore, fill); });
    Close();
    return Told(status, doing);
}

Status MNDatabase::Open(OpenMode mode, MNLastPath* lastPath)
{
    Close();
    const QString dataFile = DataFile(mPath, mName);
    // Settled before anything is opened: the mode of both Inspect and Connect depends on it, and
    // so does the viewer's right to write.
    mLocklessShare = LocklessShareReason(mSystem, mPath);
    Status status = IsUsableName(mName) ? Inspect(dataFile, StoreMode(mLocklessShare)) : Status::NotFound;
    if (!Failed(status))
        status = Quietly([&] { return Connect(dataFile); });
    // Inspect, Connect and Admit each run only if the one before succeeded. A failure in any of
    // them ends in the Close below, so no half-open database is left behind.
    if (!Failed(status))
        status = Admit(dataFile, mode);
    if (Failed(status)) {
        Close();
        return status;
    }

    // The notice appears once for each different reason, however often databases on that share are
    // opened.
    if (mLocklessShare && !mToldShares.contains(*mLocklessShare)) {
        mToldShares.append(*mLocklessShare);
        RVErrorRecord::ShowText(FormatString(Str::OpensReadOnly, mName) + QStringLiteral("\n\n") + *mLocklessShare);
    }
    // Remembered, and alarms started, only now that the user is admitted; a database that turned
    // the user away leaves no trace here.
    if (lastPath)
        lastPath->Remember(mPath, mName);
    mAlarms->Start();
    mListener.Broadcast_UpdateDbName(mName);
    return Status::Ok;
}

// Holds the database in use and reads its header. It is not open yet, for the user may be turned away.
Status MNDatabase::Connect(const QString& dataFile)
{
    mName = QFileInfo(dataFile).completeBaseName(); // as the file spells it
    mLocks = LockFile::Open(LockFileOf(mPath, mName));
    if (!mLocks)
        return Status::ReadOnly;
    // Held from before the store opens. RemoveFiles asks for the same lock exclusively, so the
    // files cannot be deleted while somebody holds it shared, and nobody gets in during a
    // deletion.
    mInUse = mLocks->Acquire(LockId::InUse, LockMode::Shared);
    if (!mInUse)
        return Status::InUse;

    mOpenPath = mPath;
    mOpenName = mName;
    const Status status = mStore->Open(dataFile, StoreMode(mLocklessShare));
    // The work is empty because Look is called for what it does besides: bringing the header, and
    // with it the options and the viewer, up to date.
    return Failed(status) ? status : Look([] { return Status::Ok; });
}

Status MNDatabase::Admit(const QString& dataFile, OpenMode mode)
{
    // These rights were loaded by Connect. mName outlasts the Close, so the message can still name
    // the database.
    if (!mCatalog->GetViewer().mayView) {
        Close();
        if (mode == OpenMode::Quiet)
            return Status::OpenBlocked;
        RVErrorRecord::ShowText(FormatString(Str::NotAMemberOfDatabase, mName));
        return Status::OpenRefused;
    }
    if (!mOptions.password.IsSet())
        return Status::Ok;

    // The dialog runs the event loop, where nothing may get at the entries before the password is given.
    const VerifyPassword password = mOptions.password;
    // Close empties mOptions, which is why the dialog is given the copy made above. It also lets
    // go of the store and the locks, so Connect has to run again after the password.
    Close();
    if (!mListener.Query_GetPassword(mName, password))
        return Status::LoginAbandoned;
    return Quietly([&] { return Connect(dataFile); });
}

void MNDatabase::Close()
{
    // Open and Create call this first, so it must also work when nothing is open. mPath and mName
    // are left alone, since both go on to use them.
    mStore->Close();
    mCatalog->Clear();
    mLocks.reset();
    mOptions = {};
    ForgetRecords();
    mLastSearch.reset(); // its categories and assignees are this database's
    mDataVersion.reset();
    mOthersCommitted = false;
    mUser.SetMembership(kNonMember, false);
}

Status MNDatabase::CopyTo(const QString& folder, const QString& name)
{
    const QString doing = FormatString(Str::CopyingDatabaseTo, AsFolder(folder) + name);
    if (const Status refused = RefuseOnLocklessShare(mSystem, folder, doing); Failed(refused))
        return refused;
    Store copy;
    const auto fill = [&] {
        return copy.Guard([&] {
            // Called without a number of pages, executeStep copies everything in one step.
            // Anything but SQLITE_DONE means the copy is incomplete; MakeDatabase then throws the
            // draft away.
            SQLite::Backup backup(copy.Sql(), mStore->Sql());
            return backup.executeStep() == SQLITE_DONE ? Status::Ok : Status::Locked;
        });
    };
    const Status status = IsOpen() ? MakeDatabase(AsFolder(folder), name, copy, fill) : Status::NoDatabase;
    return Told(status, doing);
}

Status MNDatabase::DeleteDatabase()
{
    // Taken from the open database, not from mPath and mName, which SetLocation may have pointed
    // elsewhere. They are copied because Close comes before the end.
    const QString folder = mOpenPath;
    const QString name = mOpenName;
    const QString doing = FormatString(Str::DeletingDatabase, folder + name);
    if (!IsOpen() || !CanAdminister())
        return Told(IsOpen() ? Status::NoRights : Status::NoDatabase, doing);
    if (const Status refused = RefuseOnLocklessShare(mSystem, folder, doing); Failed(refused))
        return refused;

    constexpr MessageStyle kQuestion{MessageIcon::Exclamation, MessageButtons::YesNo, true};
    if (!Accepted(RVErrorRecord::ShowText(FormatString(Str::DeleteDatabaseQuestion, name), kQuestion)))
        return Status::Cancelled;

    // Our own shared lock would make the exclusive one in RemoveFiles fail with InUse. If the
    // deletion fails, the lock is taken again, as the database stays open.
    mInUse.Release();
    const Status status = RemoveFiles(folder, name);
    if (Failed(status)) {
        mInUse = Lock(LockId::InUse, LockMode::Shared);
        return Told(status, doing);
    }
    Close();
    // With an empty name, a later Open answers NotFound until SetLocation names another database.
    mName.clear();
    return Status::Ok;
}

Status MNDatabase::RemoveFiles(const QString& folder, const QString& name) const
{
    if (!IsUsableName(name) || !Exists(folder, name))
        return Status::NotFound;
    // The lock below would see nobody who works through such a share.
    if (const Status refused =
            RefuseOnLocklessShare(mSystem, folder, FormatString(Str::DeletingDatabase, AsFolder(folder) + name));
        Failed(refused))
        return refused;
    const QString lockFile = LockFileOf(folder, name);
    const std::shared_ptr<LockFile> locks = LockFile::Open(lockFile);
    if (!locks)
        return Status::ReadOnly;
    const RecordLock alone = locks->Acquire(LockId::InUse, LockMode::Exclusive);
    if (!alone)
        return Status::InUse;

    const QString dataFile = DataFile(folder, name);
    // The lock file goes last. If an earlier removal fails, Exists still finds the database by it
    // and the deletion can be tried again. A file that is not there, as the journal often is not,
    // counts as removed.
    for (const QString& file : {dataFile, QString(dataFile + kJournalSuffix.toString()), lockFile}) {
        if (const Status status = RVFile::Remove(file); Failed(status) && status != Status::NotFound)
            return status;
    }
    return Status::Ok;
}
