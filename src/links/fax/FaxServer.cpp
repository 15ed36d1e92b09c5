#include "links/fax/FaxServer.h"

#include "links/OpenDatabase.h"
#include "links/fax/PhonebookConversation.h"

namespace {

constexpr auto kSystemTopic = "System";
constexpr auto kPhonebookTopic = "WinfaxPhonebook";

std::unique_ptr<MNWinFaxDdeServer> gServer;

class MNWFSystemConversation : public MNConversation
{
    QStringList HandleRequest(const QString& item) override
    {
        if (item.compare("PhonebookAvailable", Qt::CaseInsensitive) != 0)
            return {};
        return {FindOpenDatabase() ? "Ready" : "Busy"};
    }
};

} // namespace

MNWinFaxDdeServer::MNWinFaxDdeServer() : MNDdeServer("RVAB_WinFax", {kSystemTopic, kPhonebookTopic}) {}

std::unique_ptr<MNConversation> MNWinFaxDdeServer::ConnectConfirm(const QString& topic)
{
    if (topic == kSystemTopic)
        return std::make_unique<MNWFSystemConversation>();
    return std::make_unique<MNPhonebookConversation>();
}

void StartWinFaxServer()
{
    gServer = std::make_unique<MNWinFaxDdeServer>();
    if (!gServer->InitializeDde())
        gServer.reset();
}

void StopWinFaxServer()
{
    gServer.reset();
}
