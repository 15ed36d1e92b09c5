/*
 * Reads an entry under an exclusive lock, allowing three tries, and asks the yes-or-no question
 * that comes before deleting one.
 */
#include "entry/EntryActions.h"

#include "res/Strings.h"
#include "res/ids/EntryEditor.h"
#include "rvos/Errors.h"

Status ReadForChange(MNEntry& entry, EntryId id)
{
    constexpr int kLockTries = 3;
    return entry.Read(id, ReadParts::All, LockMode::Exclusive, kLockTries);
}

bool ConfirmDeletingEntry()
{
    const QString question = LoadString(Str::AreYouSureToDelete) + LoadString(Str::ThisEntryQuestion);
    return Accepted(RVErrorRecord::ShowText(question, Box::YesNo));
}
