// What the program asks of the telephone-system program that the user's "DDE Dialer" settings name.
#pragma once

#include "platform/dde/DdeClient.h"

#include <QString>

/// The only one that starts the program if it is not running, and the user has allowed that.
DdeResult MNDialerDialNumber(const QString& dialString, const QString& entryTitle);
DdeResult MNDialerAnswerCall(const QString& callId);
/// To the user's voice mail.
DdeResult MNDialerDivertCall(const QString& callId);
DdeResult MNDialerModifyCall(const QString& callId, const QString& number, const QString& entryTitle,
                             const QString& accountCode);
DdeResult MNDialerDropCall();
