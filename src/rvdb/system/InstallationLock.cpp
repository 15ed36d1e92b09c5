/*
 * Takes one lock in the folder's lock file, letting go of the previous one first, so a failed call
 * leaves none held.
 */
#include "rvdb/system/InstallationLock.h"

#include <QDir>

#include <cerrno>

Status InstallationLock::Acquire(const QString& folder, LockId id, LockMode mode, int tries)
{
    Release();
    mFile = LockFile::Open(QDir(folder).filePath("ravelin.lck"));
    if (!mFile)
        return StatusFromErrno(errno);
    mLock = mFile->Acquire(id, mode, tries);
    return mLock ? Status::Ok : Status::Locked;
}
