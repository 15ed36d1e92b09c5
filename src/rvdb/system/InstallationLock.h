// A lock on something in an installation's "User" folder, carried by a lock file there.
#pragma once

#include "rvdb/RecordLock.h"
#include "rvos/Status.h"

#include <QString>

#include <memory>

enum class UserRecordKind { Preferences, Phone, LastPath, Xport };

namespace InstallationLockId {

inline constexpr LockId Settings{0}; ///< held for the moment in which a settings file is replaced
inline constexpr LockId UserTable{1};
inline constexpr LockId PhoneSystem{2};

constexpr LockId OfUser(int userIndex, UserRecordKind record)
{
    constexpr int kLocksPerUser = 16;
    return LockId{(userIndex + 1) * kLocksPerUser + static_cast<int>(record)};
}

} // namespace InstallationLockId

class InstallationLock
{
public:
    Status Acquire(const QString& folder, LockId id, LockMode mode, int tries);
    void Release() { mLock.Release(); }
    bool IsHeld() const { return mLock.IsHeld(); }

private:
    std::shared_ptr<LockFile> mFile;
    RecordLock mLock;
};
