#include "rvdb/store/Store.h"

#include <QFile>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

namespace {

constexpr std::chrono::milliseconds kBusyPause{1};
constexpr std::chrono::seconds kBusyTimeout{10};

constexpr std::chrono::milliseconds kLongWrite{20};
constexpr auto kOthersTurn = 4 * kBusyPause;

constexpr const char* kEverydayCache = "PRAGMA cache_size = -16384"; // in KiB
constexpr const char* kLargeCache = "PRAGMA cache_size = -262144";

// Other users wait while a write is open. Were they let in to read, one could lock and read an entry
// that a batch has written and unlocked but not yet committed, and later overwrite the change.
constexpr std::string_view kBeginWrite = "BEGIN EXCLUSIVE";

// The connection does not learn of a failure during a commit, but the file does.
int LastErrno(sqlite3* connection)
{
    int error = sqlite3_system_errno(connection);
    if (error == 0)
        sqlite3_file_control(connection, "main", SQLITE_FCNTL_LAST_ERRNO, &error);
    return error;
}

// SQLite's own pauses grow so long that they would miss the gaps between another user's batches.
int WaitForFile(void* isPatient, int pauses)
{
    if (!*static_cast<const bool*>(isPatient) || pauses * kBusyPause >= kBusyTimeout)
        return 0;
    std::this_thread::sleep_for(kBusyPause);
    return 1;
}

Status StatusOf(const SQLite::Exception& failure, sqlite3* connection)
{
    constexpr int kPrimaryCode = 0xFF;
    switch (failure.getErrorCode() & kPrimaryCode) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Status::Locked;
    case SQLITE_NOMEM:
        return Status::OutOfMemory;
    case SQLITE_FULL:
        return Status::DiskFull;
    case SQLITE_READONLY:
        // SQLite will not write to a file that is no longer where it was opened, as when its folder was renamed or
        // removed: the file cannot be found, whatever its permissions.
        return failure.getExtendedErrorCode() == SQLITE_READONLY_DBMOVED ? Status::NotFound : Status::ReadOnly;
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return Status::ReadOnly;
    case SQLITE_IOERR:
        return connection ? StatusFromErrno(LastErrno(connection)) : Status::FileError;
    default:
        qWarning("SQLite: %s", failure.what());
        return Status::Damaged;
    }
}

} // namespace

SqlQuery::SqlQuery(SQLite::Statement& statement, bool& busy) : mStatement(&statement), mBusy(&busy)
{
    busy = true;
}

SqlQuery::SqlQuery(std::unique_ptr<SQLite::Statement> own) : mOwn(std::move(own)), mStatement(mOwn.get()) {}

SqlQuery::SqlQuery(SqlQuery&& other) noexcept
    : mOwn(std::move(other.mOwn)),
      mStatement(other.mStatement),
      mBusy(std::exchange(other.mBusy, nullptr)),
      mBound(other.mBound)
{
}

SqlQuery::~SqlQuery()
{
    if (mBusy) {
        mStatement->tryReset();
        *mBusy = false;
    }
}

void SqlQuery::Bind(std::nullptr_t)
{
    mStatement->bind(++mBound);
}

void SqlQuery::Bind(std::int64_t value)
{
    mStatement->bind(++mBound, value);
}

void SqlQuery::Bind(const QString& text)
{
    if (text.isEmpty())
        mStatement->bindNoCopy(++mBound, "");
    else
        mStatement->bind(++mBound, text.toUtf8().constData());
}

void SqlQuery::Bind(const QByteArray& blob)
{
    if (blob.isEmpty())
        mStatement->bindNoCopy(++mBound, "", 0);
    else
        mStatement->bind(++mBound, blob.constData(), static_cast<int>(blob.size()));
}

QString SqlQuery::Text(int column) const
{
    const SQLite::Column value = mStatement->getColumn(column);
    const int size = value.getBytes();
    return size == 0 ? QString() : QString::fromUtf8(value.getText(), size);
}

void SqlQuery::ReadText(int column, QString& text) const
{
    const SQLite::Column value = mStatement->getColumn(column);
    const QByteArrayView bytes(value.getText(), value.getBytes());
    if (bytes.isEmpty()) {
        text.truncate(0);
    } else if (std::ranges::all_of(bytes, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        // ASCII, as most are, is widened in place; a buffer that is shared or too small is replaced meanwhile.
        text.resize(bytes.size());
        std::ranges::transform(bytes, text.begin(), [](char c) { return QChar(c); });
    } else {
        text = QString::fromUtf8(bytes);
    }
}

QByteArray SqlQuery::Blob(int column) const
{
    const SQLite::Column value = mStatement->getColumn(column);
    const int size = value.getBytes();
    return size == 0 ? QByteArray() : QByteArray(static_cast<const char*>(value.getBlob()), size);
}

Status Store::Open(const QString& file, Mode mode)
{
    Close();
    std::signal(SIGXFSZ, SIG_IGN); // a limit on file sizes is a full disk, and no reason to die

    // SQLite would not let the group write to a file of its own making, whatever the umask says.
    if (mode == Mode::Create)
        QFile(file).open(QIODevice::NewOnly);

    const Status status = Attempt([&] {
        const int create = mode == Mode::Create ? SQLite::OPEN_CREATE : 0;
        const int access = mode == Mode::ReadOnly ? SQLite::OPEN_READONLY : SQLite::OPEN_READWRITE;
        mSql = std::make_unique<SQLite::Database>(QFile::encodeName(file).constData(),
                                                  access | SQLite::OPEN_NOMUTEX | create);
        sqlite3_busy_handler(mSql->getHandle(), WaitForFile, &mIsPatient);
        if (mode == Mode::Salvage)
            mSql->exec("PRAGMA writable_schema = ON; PRAGMA query_only = ON; PRAGMA locking_mode = EXCLUSIVE");
        mSql->exec("PRAGMA synchronous = EXTRA; PRAGMA trusted_schema = OFF");
        mSql->exec(kEverydayCache);
        return Status::Ok;
    });
    if (Failed(status))
        Close();
    return Conclude(status);
}

void Store::Close()
{
    mStatements.clear();
    mFunctions.clear();
    mSql.reset();
}

Status Store::Interrupt(const std::function<void()>& work)
{
    if (Failed(mFailure))
        return Status::Reported;
    if (mDepth != 1 || !IsWriting()) {
        work();
        return Status::Ok;
    }
    return Attempt([&] {
        Execute("COMMIT");
        {
            const QScopedValueRollback depth(mDepth, 0);
            const QScopedValueRollback writeDepth(mWriteDepth, 0);
            work();
        }
        if (!IsOpen())
            return mFailure = Status::NoDatabase;
        Execute(kBeginWrite);
        return Status::Ok;
    });
}

void Store::WithoutWaiting(const std::function<void()>& work)
{
    const QScopedValueRollback patience(mIsPatient, false);
    work();
}

void Store::WithLargeCache(const std::function<void()>& work)
{
    const auto resize = [this](const char* pragma) {
        if (IsOpen())
            mSql->tryExec(pragma);
    };
    resize(kLargeCache);
    work();
    resize(kEverydayCache);
}

Status Store::Guard(const std::function<Status()>& work)
{
    return IsOpen() ? Conclude(Attempt(work)) : Status::NoDatabase;
}

void Store::DefineFunction(const char* name, SqlFunction function)
{
    if (mFunctions.contains(name))
        return;
    // Defining it again would make every prepared statement of the connection be prepared anew.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY;
    const int result =
        sqlite3_create_function_v2(mSql->getHandle(), name, -1, flags, nullptr, function, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK)
        throw SQLite::Exception(mSql->getHandle(), result);
    mFunctions.emplace(name);
}

SqlQuery Store::Borrow(std::string_view sql)
{
    const auto prepare = [&] { return std::make_unique<SQLite::Statement>(*mSql, std::string(sql)); };
    auto cached = mStatements.find(sql);
    if (cached == mStatements.end())
        cached = mStatements.emplace(sql, Cached{prepare()}).first;
    if (cached->second.busy)
        return SqlQuery(prepare());
    return {*cached->second.statement, cached->second.busy};
}

Status Store::Run(Access access, const std::function<Status()>& work)
{
    if (!IsOpen())
        return Status::NoDatabase;
    if (mDepth > 0)
        return RunNested(access, work);
    return Conclude(access == Access::Write ? WriteInTurn(work) : RunOutermost(access, work));
}

// Nobody queues for the file, so a job that wrote batch after batch without a gap would keep all others out.
Status Store::WriteInTurn(const std::function<Status()>& work)
{
    using Clock = std::chrono::steady_clock;
    std::this_thread::sleep_until(mEndOfOthersTurn);
    const Clock::time_point start = Clock::now();
    const Status status = RunOutermost(Access::Write, work);
    if (const Clock::time_point end = Clock::now(); end - start >= kLongWrite)
        mEndOfOthersTurn = end + kOthersTurn;
    return status;
}

Status Store::RunOutermost(Access access, const std::function<Status()>& work)
{
    const QScopedValueRollback depth(mDepth, 1);
    const QScopedValueRollback writeDepth(mWriteDepth, access == Access::Write ? 1 : 0);
    auto abandon = qScopeGuard([this, changesBefore = mSql->getTotalChanges()] { Abandon(changesBefore); });

    return Attempt([&] {
        Execute(access == Access::Write ? kBeginWrite : "BEGIN");
        const Status status = work();
        if (!Failed(status) && !Failed(mFailure)) {
            Execute("COMMIT");
            abandon.dismiss();
        }
        return status;
    });
}

Status Store::RunNested(Access access, const std::function<Status()>& work)
{
    // SQLite may have rolled back by itself after a failure: nothing more may run in this transaction.
    if (Failed(mFailure))
        return Status::Reported;
    const QScopedValueRollback depth(mDepth, mDepth + 1);
    if (access == Access::Read)
        return Attempt(work);
    if (!IsWriting())
        return Status::NotReady;

    return Attempt([&] {
        const int changesBefore = mSql->getTotalChanges();
        Execute("SAVEPOINT nested");
        const Status status = work();
        if (Failed(mFailure))
            return Status::Reported;
        if (Failed(status) && mSql->getTotalChanges() != changesBefore) {
            Execute("ROLLBACK TO nested");
            if (mHooks.rolledBack)
                mHooks.rolledBack();
        }
        Execute("RELEASE nested");
        return status;
    });
}

Status Store::Attempt(const std::function<Status()>& work)
{
    try {
        return work();
    } catch (const SQLite::Exception& failure) {
        if (!Failed(mFailure))
            mFailure = StatusOf(failure, mSql ? mSql->getHandle() : nullptr);
    } catch (const std::bad_alloc&) {
        mFailure = Status::OutOfMemory;
    }
    return Status::Reported;
}

void Store::Abandon(int changesBefore)
{
    if (!IsOpen())
        return;
    mSql->tryExec("ROLLBACK");
    if (mSql->getTotalChanges() != changesBefore && mHooks.rolledBack)
        mHooks.rolledBack();
}

Status Store::Conclude(Status status)
{
    const Status failure = std::exchange(mFailure, Status::Ok);
    if (!Failed(failure))
        return status;
    return mHooks.failed ? mHooks.failed(failure) : failure;
}
