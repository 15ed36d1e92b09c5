/*
 * Runs the load and store of a settings record under its lock. ReadLocked keeps the lock after a
 * successful read, so that a later Write can build on it; Write releases it whether or not it
 * succeeds.
 */
#include "rvdb/system/UserBase.h"

#include "rvdb/system/InitFile.h"

#include <QFileInfo>

Status MNUserBase::Transfer(TransferMode mode, int tries)
{
    Status status = mode == TransferMode::Read ? Status::Ok : Lock(tries);
    if (Failed(status))
        return status;

    MNInitFile file(mPlace.file);
    file.SelectSection(mPlace.section);
    status = file.ReadStatus();
    if (!Failed(status) && mode == TransferMode::Write) {
        Store(file);
        status = file.Flush();
    } else if (!Failed(status)) {
        Load(file);
    }
    if (mode == TransferMode::Write || (mode == TransferMode::ReadLocked && Failed(status)))
        Unlock();
    return status;
}

void MNUserBase::MoveTo(Place place)
{
    // The lock belongs to the old place, so it goes before mPlace changes.
    Unlock();
    mPlace = std::move(place);
}

Status MNUserBase::Lock(int tries)
{
    if (IsLocked())
        return Status::Ok;
    return mLock.Acquire(QFileInfo(mPlace.file).path(), mPlace.lock, LockMode::Exclusive, tries);
}
