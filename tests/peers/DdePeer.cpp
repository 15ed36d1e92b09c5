// dde-peer SERVICE FILE
//
// Serves the topic "System", appends the first command to FILE, and ends. It dies at the command "Die", and never
// answers "Hang".
#include "platform/dde/DdeServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdlib>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr auto kLongestLife = 30s;

class Conversation : public MNConversation
{
    bool HandleExecute(const QString& command) override
    {
        if (command == "Hang")
            std::this_thread::sleep_for(kLongestLife);
        if (command == "Die")
            std::_Exit(EXIT_FAILURE);
        QCoreApplication::quit();
        QFile file(QCoreApplication::arguments().value(2));
        return file.open(QFile::Append) && file.write(command.toUtf8()) > 0;
    }
};

class Server : public MNDdeServer
{
    using MNDdeServer::MNDdeServer;
    std::unique_ptr<MNConversation> ConnectConfirm(const QString&) override { return std::make_unique<Conversation>(); }
};

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    Server server(QCoreApplication::arguments().value(1), {"System"});
    QTimer::singleShot(kLongestLife, &QCoreApplication::quit);
    return server.InitializeDde() ? QCoreApplication::exec() : EXIT_FAILURE;
}
