// An installation: a folder with "User/", which holds the system file and every user's settings,
// and "files/", the first home of databases. The system file lists the users.
#pragma once

#include "rvdb/format/PhoneNumber.h"
#include "rvos/Status.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class InstallationLock;

inline constexpr int kMaxUserName = 8;
inline constexpr int kSupervisorIndex = 0; ///< in the user table
inline constexpr int kPublicIndex = 1;

class MNSystem
{
public:
    static constexpr QStringView kFileName = u"ravelin.def";
    static constexpr int kInvalidUserCount = -1;

    MNSystem() = default;
    explicit MNSystem(const QString& bootPath) { SetPath(FileIn(bootPath)); }
    static QString FileIn(const QString& bootPath); ///< <bootPath>/User/ravelin.def

    /// Makes a single-user installation of a folder that holds none yet. One that does is left alone,
    /// even if its system file is missing or damaged: that is for Open() to tell.
    static Status Install(const QString& bootPath);

    void SetPath(const QString& systemFile);
    const QString& Path() const { return mPath; }
    QString BootPath() const;            ///< these three end in '/'
    QString GetUserSettingsPath() const; ///< <boot path>/User/
    QString FilesPath() const;           ///< <boot path>/files/

    /// Fails when the system file is missing or damaged. What it read stays available after Close().
    Status Open();
    Status ReadInfo(); ///< reads the file again
    void Close();
    bool IsOpen() const { return mIsOpen; }

    std::uint32_t SystemId() const { return mSystemId; }
    int UserCount() const { return mUserCount; } ///< kInvalidUserCount when the file gives no valid one
    bool IsSingleUser() const { return mUserCount == 1; }
    const PhoneLabels& DefaultPhoneLabels() const { return mPhoneLabels; }

    /// The mark keeps the user table from changing. It cannot be set while the table is being changed.
    Status SetInUse(bool inUse);
    bool IsInUse() const { return mInUse != nullptr; }

    /// What rvab-setup does. Networked users log in by name, and their new databases are shared.
    Status MakeNetworked();
    /// Makes the installation networked as well. BadArgument for an invalid name, Duplicate, or ListFull.
    Status AddUser(const QString& name);

private:
    QString mPath;
    bool mIsOpen = false;
    std::uint32_t mSystemId = 0;
    int mUserCount = kInvalidUserCount;
    PhoneLabels mPhoneLabels = BuiltInPhoneLabels();
    std::shared_ptr<InstallationLock> mInUse;
};

/// The installation's users by index. A free index has an empty name.
class MNSystemUserTable
{
public:
    static constexpr int kSize = 256;
    /// Up to eight letters, digits, '-' or '_', since files are named after users.
    static bool IsValidName(const QString& name);

    Status Transfer(const MNSystem& system); ///< reads the table

    QString Name(int index) const;
    /// Looks at the first eight characters, without regard to case.
    std::optional<int> Find(const QString& name) const;
    int Count() const;

private:
    std::array<QString, kSize> mNames;
};
