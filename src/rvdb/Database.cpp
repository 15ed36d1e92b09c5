#include "rvdb/Database.h"

#include "res/Strings.h"
#include "res/ids/Storage.h"
#include "rvdb/Entry.h"
#include "rvdb/Listener.h"
#include "rvdb/SearchCriteria.h"
#include "rvdb/index/Catalog.h"
#include "rvdb/schedule/AlarmKeeper.h"
#include "rvdb/store/Schema.h"
#include "rvdb/store/Store.h"
#include "rvos/Errors.h"

#include <QScopedValueRollback>

#include <utility>

namespace {

// Differs from every version of SQLite's, so the header is read anew and no commit of another user goes unannounced.
constexpr std::int64_t kUnknownDataVersion = -1;

} // namespace

MNDatabase::MNDatabase(RVDBListener& listener, const MNSystem& system, const QString& userName, int userIndex)
    : mListener(listener), mSystem(system), mUser(system, userName, userIndex)
{
    const auto failed = [this](Status status) { return OnStoreFailure(status); };
    const auto rolledBack = [this] {
        mCatalog->Log().Forget();
        mDataVersion = kUnknownDataVersion;
    };
    mStore = std::make_unique<Store>(Store::Hooks{failed, rolledBack});
    mCatalog = std::make_unique<EntryCatalog>(*mStore);
    mAlarms = std::make_unique<AlarmKeeper>(*this);
}

MNDatabase::~MNDatabase()
{
    Close();
}

Status MNDatabase::Init()
{
    return mUser.Transfer(TransferMode::Read);
}

bool MNDatabase::IsOpen() const
{
    return mStore->IsOpen();
}

RecordLock MNDatabase::Lock(LockId id, LockMode mode, int tries)
{
    return mLocks ? mLocks->Acquire(id, mode, tries) : RecordLock();
}

LockMode MNDatabase::GetLockMode(EntryId entry) const
{
    return mLocks ? mLocks->HeldMode(LockOf(entry)) : LockMode::None;
}

Status MNDatabase::Look(const std::function<Status()>& work)
{
    return mStore->Read([&] {
        // Nothing can change during a read, so the calls nested in one need not catch up again.
        const bool wasLooking = mIsLooking;
        const QScopedValueRollback looking(mIsLooking, !mStore->IsWriting());
        if (!wasLooking)
            CatchUp();
        return work();
    });
}

Status MNDatabase::RefuseIfReadOnly()
{
    return IsReadOnly() ? OnStoreFailure(Status::ReadOnly) : Status::Ok;
}

Status MNDatabase::Change(const std::function<Status()>& work)
{
    if (const Status refused = RefuseIfReadOnly(); Failed(refused))
        return refused;
    return mStore->Write([&] {
        CatchUp();
        return work();
    });
}

Status MNDatabase::Transact(const std::function<Status()>& work)
{
    const Status status = Change(work);
    if (mAnnouncementDue)
        Announce(nullptr);
    return status;
}

void MNDatabase::CatchUp()
{
    const std::int64_t dataVersion = mStore->Scalar("PRAGMA data_version");
    if (mDataVersion != dataVersion) {
        mOthersCommitted = mOthersCommitted || mDataVersion.has_value();
        LoadHeader();
        mDataVersion = dataVersion;
    }
    mCatalog->Log().CatchUp();
}

void MNDatabase::LoadHeader()
{
    mOptions = ReadOptions(*mStore);
    LoadMembership();
    static_cast<void>(LoadLabels()); // a failure fails the transaction around it
}

std::int64_t MNDatabase::GetVersion()
{
    // When the file cannot be read, the version stays what it was; whoever reads an entry will be told why.
    static_cast<void>(Quietly([this] { return Look([] { return Status::Ok; }); }));
    return mCatalog->Log().Current();
}

bool MNDatabase::PollChanges()
{
    mStore->WithoutWaiting([this] { GetVersion(); });
    if (!std::exchange(mOthersCommitted, false))
        return false;
    Announce(nullptr);
    return true;
}

void MNDatabase::Announce(const MNEntry* entry)
{
    mAnnouncementDue = mStore->IsWriting();
    if (mAnnouncementDue)
        return;
    for (const WhoCatId item : std::exchange(mNewItems, {}))
        AnnounceItem(item);
    mAlarms->Update(entry ? std::optional(entry->Id()) : std::nullopt);
    mListener.Broadcast_DetermineRefreshStatus(entry);
}

Status MNDatabase::Quietly(const std::function<Status()>& work)
{
    const QScopedValueRollback quiet(mIsQuiet, true);
    return work();
}

Status MNDatabase::OnStoreFailure(Status status)
{
    if (mIsQuiet || status == Status::Locked)
        return status;
    // The message box runs the event loop, where the same failure is likely to be met again.
    const QScopedValueRollback quiet(mIsQuiet, true);
    const QString doing = FormatString(Str::UsingDatabase, mOpenPath + mOpenName);
    // Whatever writes to a database that is open read-only, directly or through the store, is told the reason.
    if (status == Status::ReadOnly && IsReadOnly())
        RVErrorRecord::ShowText(doing + u'\n' + *mLocklessShare);
    else
        RVErrorRecord::ReportAtSource(status, doing);
    return Status::Reported;
}
