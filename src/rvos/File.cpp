/*
 * Wraps QFile and a few system calls so that failures come back as a Status. Most results pass
 * through StatusOf, which reads errno, so no other call that may change errno can come between the
 * failing one and StatusOf.
 */
#include "rvos/File.h"

#include <QDir>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

/// Qt leaves errno as the failing system call set it.
Status StatusOf(bool succeeded)
{
    return succeeded ? Status::Ok : StatusFromErrno(errno);
}

QIODevice::OpenMode OpenFlags(RVFile::Mode mode)
{
    switch (mode) {
    case RVFile::Mode::Update:
        // ReadWrite alone would create a missing file; ExistingOnly makes that a failure.
        return QIODevice::ReadWrite | QIODevice::ExistingOnly;
    case RVFile::Mode::CreateNew:
        return QIODevice::ReadWrite | QIODevice::NewOnly;
    case RVFile::Mode::Truncate:
        return QIODevice::ReadWrite | QIODevice::Truncate;
    case RVFile::Mode::Read:
        break;
    }
    return QIODevice::ReadOnly;
}

} // namespace

Status RVFile::Open(const QString& path, Mode mode)
{
    // QFile refuses to open twice. Closing also gives up a lock held through the earlier file.
    mFile.close();
    if (path.isEmpty())
        return Status::NotFound;
    mFile.setFileName(path);
    // Keeps an error left by some earlier call from being taken for this one's.
    errno = 0;
    return StatusOf(mFile.open(OpenFlags(mode)));
}

Status RVFile::OpenShared(const QString& path, Mode mode, Sharing sharing)
{
    // A file is emptied only once it is ours.
    const bool emptiesExisting = mode == Mode::Truncate && QFile::exists(path);
    // Truncate on an existing file opens it as Update, so its contents survive if the lock is
    // refused; resize empties it at the end, once the lock is held.
    if (const Status status = Open(path, emptiesExisting ? Mode::Update : mode); Failed(status))
        return status;

    // LOCK_NB answers at once instead of waiting. Only a lock held by someone else turns the
    // caller away.
    if (flock(mFile.handle(), (sharing == Sharing::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0 &&
        errno == EWOULDBLOCK) {
        mFile.close();
        return Status::InUse;
    }
    return StatusOf(!emptiesExisting || mFile.resize(0));
}

Status RVFile::Close()
{
    // Flushed first because QFile's close returns nothing, so a failed write of buffered bytes
    // would go unnoticed.
    const Status status = StatusOf(!mFile.isWritable() || mFile.flush());
    mFile.close();
    return status;
}

Status RVFile::Read(qint64 count, QByteArray& bytes)
{
    if (!IsOpen())
        return Status::FileError;
    // An error from an earlier operation would otherwise be reported as this read's.
    mFile.unsetError();
    // Asks for no more than is left: at position 200 of 250 bytes, a count of 100 reads 50. A
    // negative count, or a position past the end, reads none.
    bytes = mFile.read(std::clamp<qint64>(mFile.size() - mFile.pos(), 0, std::max<qint64>(count, 0)));
    return StatusOf(mFile.error() == QFile::NoError);
}

Status RVFile::Write(QByteArrayView bytes)
{
    // A write that stores only part of the bytes counts as failed.
    return StatusOf(mFile.write(bytes.data(), bytes.size()) == bytes.size());
}

Status RVFile::Seek(qint64 position)
{
    return position >= 0 && mFile.seek(position) ? Status::Ok : Status::FileError;
}

Status RVFile::Remove(const QString& path)
{
    return StatusOf(QFile::remove(path));
}

Status RvosReadFile(const QString& path, QByteArray& bytes)
{
    RVFile file;
    const Status status = file.Open(path, RVFile::Mode::Read);
    return Failed(status) ? status : file.Read(file.GetSize(), bytes);
}

Status RvosReplaceFile(const QString& path, QByteArrayView bytes)
{
    QSaveFile file(path);
    errno = EACCES; // Qt refuses a read-only file without a system call that fails.
    // The order matters: commit renames the temporary file over the old one, so it runs only after
    // all bytes are written and flushed. If a step fails, QSaveFile discards the temporary file.
    return StatusOf(file.open(QIODevice::WriteOnly) && file.write(bytes.data(), bytes.size()) == bytes.size() &&
                    file.flush() && file.commit());
}

Status RvosSyncFolder(const QString& folder)
{
    const int descriptor =
        ::open(QFile::encodeName(QDir(folder).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return StatusFromErrno(errno);
    const bool isSynced = ::fsync(descriptor) == 0;
    // Closing the descriptor may change errno, so fsync's error is kept and put back for StatusOf.
    const int error = errno;
    ::close(descriptor);
    errno = error;
    return StatusOf(isSynced);
}

QString RvosFindFile(const QString& folder, const QString& name)
{
    const QDir directory(folder);
    // An exact match wins, so with both "Data" and "data" in the folder the spelling asked for is
    // found; the folder is listed only when there is none.
    if (!directory.exists(name)) {
        for (const QString& entry : directory.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return directory.filePath(entry);
        }
    }
    return directory.filePath(name);
}
