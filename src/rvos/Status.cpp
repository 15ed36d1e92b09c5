/*
 * Turns outcomes into words for the user and system errors into outcomes. StatusText looks a
 * Status up in a fixed table of string ids and loads the sentence on each call, while
 * StatusFromErrno folds the many errno values into the few statuses that callers tell apart.
 */
#include "rvos/Status.h"

#include "res/Strings.h"
#include "res/ids/Common.h"

#include <cerrno>
#include <map>

QString StatusText(Status status)
{
    // Some statuses share a sentence: OpenBlocked reads like OpenRefused, ListFull like Full. A
    // status without a row, such as Ok or Reported, gets the general StatusFailed text.
    static const std::map<Status, StrId> sentences{
        {Status::End, Str::StatusNotFound},
        {Status::NotFound, Str::StatusNotFound},
        {Status::InUse, Str::StatusInUse},
        {Status::FileExists, Str::StatusFileExists},
        {Status::EndOfFile, Str::StatusEndOfFile},
        {Status::OutOfMemory, Str::StatusOutOfMemory},
        {Status::NoDatabase, Str::StatusNoDatabase},
        {Status::Locked, Str::RecordLocked},
        {Status::BadArgument, Str::StatusBadArgument},
        {Status::NotReady, Str::StatusNotReady},
        {Status::OutOfRange, Str::StatusOutOfRange},
        {Status::OpenRefused, Str::StatusOpenRefused},
        {Status::LoginAbandoned, Str::StatusLoginAbandoned},
        {Status::OpenBlocked, Str::StatusOpenRefused},
        {Status::Full, Str::StatusFull},
        {Status::TooLong, Str::StatusTooLong},
        {Status::Cancelled, Str::StatusCancelled},
        {Status::FileError, Str::StatusFileError},
        {Status::NoRights, Str::StatusNoRights},
        {Status::ReadOnly, Str::StatusReadOnly},
        {Status::DiskFull, Str::StatusDiskFull},
        {Status::Damaged, Str::StatusDamaged},
        {Status::NewerVersion, Str::StatusNewerVersion},
        {Status::Duplicate, Str::StatusDuplicate},
        {Status::ListFull, Str::StatusFull},
        {Status::NoSharedListRights, Str::StatusNoRights},
    };
    const auto found = sentences.find(status);
    return LoadString(found == sentences.end() ? Str::StatusFailed : found->second);
}

Status StatusFromErrno(int error)
{
    // Call this only after a failure: no value gives Status::Ok, and even 0 falls through to
    // FileError.
    switch (error) {
    case EEXIST:
        return Status::FileExists;
    case ENOENT:
    case ENOTDIR:
        return Status::NotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return Status::ReadOnly;
    // A used-up quota and a file grown past the size limit count as a full disk too.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Status::DiskFull;
    default:
        return Status::FileError;
    }
}
