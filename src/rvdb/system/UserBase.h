// The base of the records that an installation keeps outside its databases. Each is a section of a
// settings file; one that was never written reads as its factory values.
//
//     MNUserPhone phone(database.User());
//     if (phone.Transfer(TransferMode::ReadLocked, 3) == Status::Locked) ...
//     phone.areaCode = "212";
//     status = phone.Transfer(TransferMode::Write);
#pragma once

#include "rvdb/system/InstallationLock.h"
#include "rvos/Status.h"

#include <QString>

class MNInitFile;

enum class TransferMode {
    Read,
    ReadLocked, ///< holds the record until it is written, unlocked or destroyed
    Write,      ///< releases the lock
};

class MNUserBase
{
public:
    MNUserBase(const MNUserBase&) = delete;
    MNUserBase& operator=(const MNUserBase&) = delete;
    virtual ~MNUserBase() = default;

    /// Status::Locked when another object, in whatever process, holds the record for all `tries`.
    /// The holder itself may read again, with or without the lock. Nothing is reported to the user.
    Status Transfer(TransferMode mode, int tries = 1);
    void Unlock() { mLock.Release(); }
    bool IsLocked() const { return mLock.IsHeld(); }

protected:
    struct Place
    {
        QString file;
        QString section;
        LockId lock;
    };

    explicit MNUserBase(Place place) : mPlace(std::move(place)) {}
    void MoveTo(Place place);

    /// The record's section is selected.
    virtual void Load(const MNInitFile& file) = 0;
    virtual void Store(MNInitFile& file) const = 0;

private:
    Status Lock(int tries);

    Place mPlace;
    InstallationLock mLock;
};
