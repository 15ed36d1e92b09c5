// What the program asks of the fax program, if that is running.
#pragma once

#include "platform/dde/DdeClient.h"

/// The two share the modem: the fax program lets go of it for as long as a call is being dialled.
DdeResult MNWinFaxGoIdle();
DdeResult MNWinFaxGoActive();

/// Has it read our phone book anew.
DdeResult MNWinFaxRefreshPb();
