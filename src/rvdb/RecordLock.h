// Locks that last as long as a dialog. They are byte-range locks on a side file, so they work
// between processes and die with theirs; within a process each RecordLock object is its own holder.
#pragma once

#include "rvdb/EntryTypes.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>

enum class LockMode {
    None,
    Shared,    ///< any number of holders, here or elsewhere
    Exclusive, ///< one holder only
};

/// The lockable things of a database. Entries are locked through LockOf(id).
enum class LockId : std::int64_t {
    InUse = 0, ///< shared by all who have the database open; exclusive to rebuild, rename or delete it
    TextIndex = 1,
    Categories = 2, ///< shared to assign, exclusive to set up
    Assignees = 3,
    StandardAssignment = 4,
    CallStatus = 5,
    ExpenseTypes = 6,
    AddressFormats = 7,
    Options = 18,
    CustomFields = 32, ///< plus the entry type
    FirstEntry = 1 << 16,
};

constexpr LockId operator+(LockId base, std::int64_t offset)
{
    return LockId{static_cast<std::int64_t>(base) + offset};
}

constexpr LockId LockOf(EntryId entry)
{
    return LockId::FirstEntry + entry;
}

class LockFile;

/// One hold on one lock, given back on destruction. It may outlive the database it came from.
class RecordLock
{
public:
    RecordLock() = default;
    RecordLock(RecordLock&& other) noexcept;
    RecordLock& operator=(RecordLock&& other) noexcept;
    ~RecordLock();

    bool IsHeld() const;
    explicit operator bool() const { return IsHeld(); }
    void Release();

private:
    friend class LockFile;
    std::weak_ptr<LockFile> mFile;
    LockId mId{};
};

class LockFile : public std::enable_shared_from_this<LockFile>
{
public:
    /// Creates the file if it is missing. Null when it cannot be opened for writing.
    static std::shared_ptr<LockFile> Open(const QString& path);
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    ~LockFile();

    /// Tries `tries` times, a moment apart; the result is empty when someone else holds the lock.
    [[nodiscard]] RecordLock Acquire(LockId id, LockMode mode, int tries = 1);
    /// How holders of this LockFile hold the lock; other processes are not looked at.
    LockMode HeldMode(LockId id) const;

private:
    friend class RecordLock;
    struct Holders
    {
        LockMode mode = LockMode::None;
        int count = 0;
    };

    explicit LockFile(int descriptor) : mDescriptor(descriptor) {}
    bool SetRange(LockId id, LockMode mode) const;
    void Release(LockId id);

    int mDescriptor;
    std::map<LockId, Holders> mHolders;
};
