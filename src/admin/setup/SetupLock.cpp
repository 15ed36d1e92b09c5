/*
 * Turns a record locked by somebody else into a plain message, and leaves other statuses to
 * Check().
 */
#include "admin/setup/SetupLock.h"

#include "res/Strings.h"
#include "res/ids/Setup.h"
#include "rvos/Errors.h"

bool CheckLockedRead(Status status, std::source_location where)
{
    if (status != Status::Locked)
        return Check(status, LoadString(Str::ReadingSetup), where);
    RVErrorRecord::ShowMessage(Str::RecordLocked, Box::Information);
    return false;
}
