/*
 * Starts the fax and telephone servers only after the DDE client has initialized, and on stopping
 * finalizes that client before it stops them.
 */
#include "links/DdeLinks.h"

#include "links/fax/FaxServer.h"
#include "links/pbx/PhoneServer.h"
#include "platform/dde/DdeClient.h"

void StartDdeLinks()
{
    if (SessionBusAddress().isEmpty() || !ApplicationDdeClient().InitializeDde())
        return;
    StartWinFaxServer();
    StartPCPhoneServer();
}

void StopDdeLinks()
{
    ApplicationDdeClient().FinalizeDde();
    StopWinFaxServer();
    StopPCPhoneServer();
}

MNDdeClient& ApplicationDdeClient()
{
    static MNDdeClient client;
    return client;
}
