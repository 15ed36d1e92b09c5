// The outcome of an operation that can fail.
#pragma once

#include <QString>

enum class [[nodiscard]] Status : int {
    End = -1, ///< An iteration has no more items.
    Ok = 0,
    NotFound = 2,
    InUse = 5,
    FileExists = 35,
    EndOfFile = 101,
    OutOfMemory = 103,
    NoDatabase = 105,
    Locked = 107, ///< Another user or window holds the record.
    BadArgument = 109,
    NotReady = 110,
    OutOfRange = 115,
    OpenRefused = 117,
    LoginAbandoned = 118,
    OpenBlocked = 120, ///< Like OpenRefused, but the user has not been told yet.
    Full = 123,
    TooLong = 125,
    Cancelled = 126,
    FileError = 127,
    NoRights = 130,
    ReadOnly = 131,
    DiskFull = 132,
    Damaged = 133,
    NewerVersion = 134,
    Duplicate = 5000,
    ListFull = 10000,
    NoSharedListRights = 10001,
    Reported = 0xFFFF, ///< Failed, and the user has been told.
};

constexpr bool Failed(Status status)
{
    return status != Status::Ok;
}

/// A plain sentence that says what went wrong.
QString StatusText(Status status);

/// The status that stands for a value of errno.
Status StatusFromErrno(int error);
