// The service "RVAB_WinFax", which offers the addresses to the fax program as a phone book.
#pragma once

#include "platform/dde/DdeServer.h"

class MNWinFaxDdeServer : public MNDdeServer
{
public:
    MNWinFaxDdeServer();

private:
    std::unique_ptr<MNConversation> ConnectConfirm(const QString& topic) override;
};

void StartWinFaxServer();
void StopWinFaxServer();
