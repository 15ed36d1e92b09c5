// A call that the telephone system has announced and not yet cleared.
#pragma once

#include "entry/AddPhoneLog.h"
#include "links/pbx/PhoneCommand.h"

#include <QPointer>

class MNPCPhoneRingingDlg;

struct MNPCPhoneCall : CallDetails
{
    MNPCPhoneRingingDlg* ringingDialog = nullptr; ///< while it exists
    QPointer<MNAddPhoneLog> editor;               ///< that logs the call
    EntryId linkedEntry = kNoEntry;               ///< whom the user took for the caller
    bool isCleared = false;                       ///< for a handler that was waiting when it happened
};
