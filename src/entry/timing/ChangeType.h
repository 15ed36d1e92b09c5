// Turns the selected entry into one of another type, in an editor of that type. Nothing is changed before its OK.
#pragma once

#include "entry/EntryModify.h"
#include "res/Ids.h"
#include "rvos/Status.h"

class MNChangeTypeModify : public MNEntryModify
{
public:
    /// For the commands of Menu::ChangeType. Cancelled when no editor was opened; the user has then been told.
    static Status ChangeType(CmdId command);

private:
    explicit MNChangeTypeModify(EntryDraft draft);
};
