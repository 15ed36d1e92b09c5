/*
 * Locks entries between processes through one byte per id in a lock file, and counts the holders
 * within this process. LockFile::Acquire hands out a RecordLock, which refers back weakly and
 * gives its share up when released or destroyed. The byte is unlocked when the last holder goes.
 */
#include "rvdb/RecordLock.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <utility>

namespace {

constexpr std::chrono::milliseconds kRetryPause{40};

// Locked bytes lie past the file's content, which so stays readable on shares with mandatory locks.
constexpr off_t kFirstLockedByte = 4096;

short LockType(LockMode mode)
{
    switch (mode) {
    case LockMode::Shared:
        return F_RDLCK;
    case LockMode::Exclusive:
        return F_WRLCK;
    case LockMode::None:
        break;
    }
    return F_UNLCK;
}

} // namespace

RecordLock::RecordLock(RecordLock&& other) noexcept : mFile(std::exchange(other.mFile, {})), mId(other.mId) {}

RecordLock& RecordLock::operator=(RecordLock&& other) noexcept
{
    if (this != &other) {
        // Gives up the lock held so far, which would otherwise stay counted with nobody to release
        // it.
        Release();
        mFile = std::exchange(other.mFile, {});
        mId = other.mId;
    }
    return *this;
}

RecordLock::~RecordLock()
{
    Release();
}

bool RecordLock::IsHeld() const
{
    return !mFile.expired();
}

void RecordLock::Release()
{
    // Emptying mFile first makes a second call do nothing. If the LockFile is gone already,
    // closing its descriptor has dropped the locks.
    if (const auto file = std::exchange(mFile, {}).lock())
        file->Release(mId);
}

std::shared_ptr<LockFile> LockFile::Open(const QString& path)
{
    constexpr mode_t kSharedFileMode = 0666; // narrowed by the umask
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, kSharedFileMode);
    return descriptor < 0 ? nullptr : std::shared_ptr<LockFile>(new LockFile(descriptor));
}

LockFile::~LockFile()
{
    ::close(mDescriptor);
}

RecordLock LockFile::Acquire(LockId id, LockMode mode, int tries)
{
    const LockMode held = HeldMode(id);
    const bool joins = held == LockMode::Shared && mode == LockMode::Shared;
    // Refused at once, without a retry. The kernel would not object, as locks made through one
    // open file never conflict with each other: it would convert the byte under its present
    // holder.
    if (mode == LockMode::None || (held != LockMode::None && !joins))
        return {};

    // With `tries` at 3 this makes up to three attempts with two pauses between them. One attempt
    // is made even for 0.
    while (!joins && !SetRange(id, mode)) {
        if (--tries <= 0)
            return {};
        std::this_thread::sleep_for(kRetryPause);
    }
    Holders& holders = mHolders[id];
    holders.mode = mode;
    ++holders.count;

    RecordLock lock;
    lock.mFile = weak_from_this();
    lock.mId = id;
    return lock;
}

LockMode LockFile::HeldMode(LockId id) const
{
    const auto holders = mHolders.find(id);
    return holders == mHolders.end() ? LockMode::None : holders->second.mode;
}

bool LockFile::SetRange(LockId id, LockMode mode) const
{
    struct flock range = {};
    range.l_type = LockType(mode);
    range.l_whence = SEEK_SET;
    // Id 7 locks byte 4103.
    range.l_start = kFirstLockedByte + static_cast<off_t>(id);
    range.l_len = 1;
    return ::fcntl(mDescriptor, F_OFD_SETLK, &range) == 0;
}

void LockFile::Release(LockId id)
{
    const auto holders = mHolders.find(id);
    // Of two shared holders, the first to go only lowers the count to 1.
    if (--holders->second.count == 0) {
        SetRange(id, LockMode::None);
        mHolders.erase(holders);
    }
}
