/*
 * Gives the test a private D-Bus daemon and plays the other program in a conversation. The bus
 * address is passed on through the environment, so a SessionBus must exist before anything
 * connects. Calls go out through a separate gdbus process, while commands that come in are
 * collected by the RecordingDdeServer.
 */
#include "support/SessionBus.h"

#include <QEventLoop>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

constexpr auto kAddressVariable = "DBUS_SESSION_BUS_ADDRESS";

class RecordingConversation : public MNConversation
{
public:
    explicit RecordingConversation(RecordingDdeServer& server) : mServer(server) {}

    bool HandleExecute(const QString& command) override
    {
        // Noted before the answer is asked for, so refused commands are recorded too.
        mServer.received << command;
        return mServer.answer(command);
    }

    // A poke of "5" to item "A1" is noted as "A1=5" and answered like a command.
    bool HandlePoke(const QString& item, const QString& data) override { return HandleExecute(item + u'=' + data); }

private:
    RecordingDdeServer& mServer;
};

} // namespace

SessionBus::SessionBus()
{
    // Without forking, the daemon remains this child process, which the destructor can terminate.
    // It prints its address as a line on standard output.
    mDaemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    EXPECT_TRUE(mDaemon.waitForReadyRead()) << "dbus-daemon did not start";
    qputenv(kAddressVariable, mDaemon.readLine().trimmed());
}

SessionBus::~SessionBus()
{
    qunsetenv(kAddressVariable);
    mDaemon.terminate();
    mDaemon.waitForFinished();
}

QString CallDde(const QString& service, const QString& method, const QStringList& arguments)
{
    QProcess gdbus;
    QEventLoop loop;
    QObject::connect(&gdbus, &QProcess::finished, &loop, &QEventLoop::quit);
    // An error text from gdbus thus becomes part of the answer.
    gdbus.setProcessChannelMode(QProcess::MergedChannels);
    gdbus.start("gdbus", QStringList{"call", "-e", "-d", DdeBusName(service), "-o", kDdeObjectPath, "-m",
                                     QString("%1.%2").arg(kDdeInterface, method)} +
                             arguments);
    // The event loop must run during the call, since the service may live in this very thread and
    // could not reply if it were blocked. If gdbus did not start, no `finished` signal would end
    // the loop.
    if (gdbus.waitForStarted())
        loop.exec();
    return QString::fromUtf8(gdbus.readAll()).trimmed();
}

void SendCallEvents(const QStringList& commands)
{
    const QString connected = CallDde("RVAB_AxxConnect", "Connect", {"System"});
    // Takes the number out of the printed reply: "(uint32 7,)" gives "7".
    const QString conversation = QRegularExpression(R"( (\d+),)").match(connected).captured(1);
    for (const QString& command : commands)
        EXPECT_EQ(CallDde("RVAB_AxxConnect", "Execute", {conversation, command}).toStdString(), "(true,)");
}

RecordingDdeServer::RecordingDdeServer(const QString& service, const QString& topic) : MNDdeServer(service, {topic})
{
    EXPECT_TRUE(InitializeDde());
}

std::unique_ptr<MNConversation> RecordingDdeServer::ConnectConfirm(const QString& /*topic*/)
{
    // Conversations share the server's `received` list and refer to it, so the server must outlive
    // them.
    return std::make_unique<RecordingConversation>(*this);
}
