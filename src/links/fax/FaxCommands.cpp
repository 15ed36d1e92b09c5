#include "links/fax/FaxCommands.h"

#include "links/DdeLinks.h"
#include "res/Strings.h"
#include "res/ids/Common.h"

DdeResult MNWinFaxGoIdle()
{
    return ApplicationDdeClient().PerformExecute("FAXMNG", "CONTROL", "GoIdle");
}

DdeResult MNWinFaxGoActive()
{
    return ApplicationDdeClient().PerformExecute("FAXMNG", "CONTROL", "GoActive");
}

DdeResult MNWinFaxRefreshPb()
{
    return ApplicationDdeClient().PerformPoke("WinFax", "PbUpdate", "RefreshPb", LoadString(Str::ProductName));
}
