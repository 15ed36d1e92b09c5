// The DDE transport on a real bus, with other processes at the far end.
#include "LinksTest.h"
#include "admin/setup/UserProfile.h"
#include "links/DdeLinks.h"
#include "links/fax/FaxCommands.h"
#include "links/pbx/DialerCommands.h"
#include "platform/Launcher.h"
#include "support/SessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDir>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

QString PeerProgram()
{
    return QCoreApplication::applicationDirPath() + "/dde-peer";
}

class DdeTest : public LinksTest
{
protected:
    // The bus member is constructed before this body runs and destroyed after the destructor's
    // body, so the links start and stop while the bus is up.
    DdeTest() { StartDdeLinks(); }
    ~DdeTest() override { StopDdeLinks(); }

    SessionBus bus;
};

} // namespace

TEST_F(DdeTest, ServersAnswerAnotherProcess)
{
    // The rows depend on their order, because conversations are numbered as they connect: "system"
    // becomes 1 and "WinfaxPhonebook" becomes 2, while a refused topic gets 0. Names match in any
    // case. An item without a value answers with one empty string, but a closed conversation
    // answers with an empty list, and disconnecting it again does no harm.
    const std::pair<QStringList, const char*> dialogue[] = {
        {{"WildConnect", "", ""}, "([('RVAB_WinFax', 'System'), ('RVAB_WinFax', 'WinfaxPhonebook')],)"},
        {{"WildConnect", "rvab_winfax", "SYSTEM"}, "([('RVAB_WinFax', 'System')],)"},
        {{"WildConnect", "Other", ""}, "(@a(ss) [],)"},
        {{"Connect", "Weather"}, "(uint32 0,)"},
        {{"Connect", "system"}, "(uint32 1,)"},
        {{"Request", "1", "phonebookavailable"}, "(['Ready'],)"},
        {{"Execute", "1", "Anything"}, "(false,)"},
        {{"Connect", "WinfaxPhonebook"}, "(uint32 2,)"},
        {{"Poke", "2", "EndSearch", "P"}, "(true,)"},
        {{"Request", "2", "FullName"}, "(['Doe, Jane'],)"},
        {{"Request", "2", "UserKey1"}, "([''],)"},
        {{"Disconnect", "2"}, "()"},
        {{"Disconnect", "2"}, "()"},
        {{"Request", "2", "Total"}, "(@as [],)"},
    };
    for (const auto& [call, answer] : dialogue)
        EXPECT_EQ(CallDde("RVAB_WinFax", call.front(), call.sliced(1)), answer);

    // Conversation 1 outlives the database and now reports Busy where it said Ready before.
    workspace.CloseDatabase();
    EXPECT_EQ(CallDde("RVAB_WinFax", "Request", {"1", "PhonebookAvailable"}), "(['Busy'],)");
    EXPECT_TRUE(CallDde("RVAB_WinFax", "Dance", {"1"}).contains("Error"));
}

TEST_F(DdeTest, ACallWithArgumentsOfOtherTypesIsToldSo)
{
    // A connection of its own lets the test send raw arguments, typed as it likes, and read the
    // name of the error.
    QDBusConnection caller = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "caller");
    const auto errorOf = [&](const QString& method, const QVariantList& arguments) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(DdeBusName("RVAB_WinFax"), kDdeObjectPath, kDdeInterface, method);
        call.setArguments(arguments);
        const QDBusPendingCall reply = caller.asyncCall(call);
        // The servers live in this same process, so the event loop has to keep running until the
        // reply is in.
        WaitFor([&] { return reply.isFinished(); });
        return reply.error().name();
    };
    EXPECT_EQ(errorOf("Connect", {"WinfaxPhonebook"}), "");
    // The conversation number is sent as a string here, where the next call sends it unsigned but
    // leaves out the item; both count as wrong arguments, unlike a method that does not exist.
    EXPECT_EQ(errorOf("Poke", {"1", "SetIndex", "1"}), "org.freedesktop.DBus.Error.InvalidArgs");
    EXPECT_EQ(errorOf("Request", {1u}), "org.freedesktop.DBus.Error.InvalidArgs");
    EXPECT_EQ(errorOf("Connect", {}), "org.freedesktop.DBus.Error.InvalidArgs");
    EXPECT_EQ(errorOf("Dance", {1u}), "org.freedesktop.DBus.Error.UnknownMethod");
    QDBusConnection::disconnectFromBus("caller");
}

TEST_F(DdeTest, TheLongestUnusedConversationMakesRoom)
{
    RecordingDdeServer server("Crowded", "System");
    const auto call = [&](const char* method, const QVariantList& arguments) {
        return CallDde("Crowded", method, QVariant(arguments).toStringList());
    };
    for (std::size_t count = 0; count < MNDdeServer::kMaxConversations; ++count)
        call("Connect", {"System"});
    // Using conversation 1 makes 2 the one that has been idle longest.
    call("Execute", {1, "first"});
    // The table is full with 64, so this connection pushes out conversation 2. The newcomer gets
    // the next number, 65, and not the freed one, so a command still sent to 2 reaches nobody.
    EXPECT_EQ(call("Connect", {"System"}), "(uint32 65,)");
    call("Execute", {1, "kept"});
    call("Execute", {2, "dropped"});
    EXPECT_THAT(server.received, ElementsAre("first", "kept"));
}

TEST_F(DdeTest, TheClientTellsARefusalFromNoServer)
{
    EXPECT_EQ(MNWinFaxRefreshPb(), DdeResult::NoServer);
    RecordingDdeServer fax("WINFAX", "PbUpdate");
    EXPECT_EQ(MNWinFaxRefreshPb(), DdeResult::Acknowledged);
    EXPECT_THAT(fax.received, ElementsAre("RefreshPb=Ravelin AddressBook"));
    fax.answer = [](const QString&) { return false; };
    EXPECT_EQ(MNWinFaxRefreshPb(), DdeResult::Refused);
    // The server is there, but a topic it does not offer counts as no server, not as a refusal.
    EXPECT_EQ(ApplicationDdeClient().PerformExecute("WinFax", "Other topic", "x"), DdeResult::NoServer);
    EXPECT_EQ(MNDialerDropCall(), DdeResult::NoServer) << "no server is named";
}

TEST_F(DdeTest, APeerThatDiesOrHangsIsGivenUp)
{
    for (const char* command : {"Die", "Hang"}) {
        QProcess peer;
        // The space and the "Ü" are not allowed in a D-Bus name, so the service is reachable only
        // if both ends encode it alike.
        const QString service = QString("Ünruly 1.") + command;
        peer.start(PeerProgram(), {service});
        // The long limit gives the new process time to appear on the bus; the short one keeps the
        // hanging peer from holding up the test.
        MNDdeClient client({.connect = 20s, .transaction = 300ms});
        ASSERT_TRUE(client.InitializeDde());
        client.WaitForService(service);
        // The service was found, so a peer that dies or stays silent during the command gives
        // Refused and not NoServer.
        EXPECT_EQ(client.PerformExecute(service, "System", command), DdeResult::Refused);
        peer.kill();
        peer.waitForFinished();
    }
}

TEST_F(DdeTest, DialingLaunchesTheDialerProgramIfAllowed)
{
    struct PeerLauncher : Launcher
    {
        Status LaunchProgram(const QString& program, const QStringList& arguments, const QString&) override
        {
            EXPECT_EQ(program, "my dialer");
            // The peer gets the bare file name "commands" as an argument, so its working directory
            // decides where that file lands.
            peer.setWorkingDirectory(folder.path());
            peer.start(PeerProgram(), arguments);
            return Status::Ok;
        }
        Status OpenDocument(const QString&) override { return Status::NotFound; }

        // Declared before the process, so that the folder is removed after the process object is
        // gone.
        QTemporaryDir folder;
        QProcess peer;
    } launcher;
    WriteUserProfileString("DDE Dialer", "Server", "Late");
    // The quotes keep "my dialer" together as the program; "Late" and "commands" become its
    // arguments.
    WriteUserProfileString("DDE Dialer", "LaunchCmd", R"("my dialer" Late commands)");
    EXPECT_EQ(MNDialerDialNumber("411", ""), DdeResult::NoServer);

    WriteUserProfileString("DDE Dialer", "Launch", "1");
    // Answering a call does not start the dialer even when launching is allowed; dialing a number
    // does.
    EXPECT_EQ(MNDialerAnswerCall("c1"), DdeResult::NoServer);
    EXPECT_EQ(MNDialerDialNumber("411", ""), DdeResult::Acknowledged);
    QFile commands(launcher.folder.filePath("commands"));
    // The file is read once the peer has exited, when its output is complete.
    ASSERT_TRUE(launcher.peer.waitForFinished() && commands.open(QFile::ReadOnly));
    EXPECT_EQ(commands.readAll(), R"([DialNumber ("","411","","")])");
}

TEST_F(LinksTest, WithoutABusTheLinksAreOff)
{
    // This test builds on LinksTest, so no SessionBus is set up, and the first start expects no
    // message.
    StartDdeLinks();
    EXPECT_EQ(MNWinFaxGoIdle(), DdeResult::NoServer);

    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nowhere");
    script.ExpectMessage(Str::DdeError);
    StartDdeLinks();
    // The variable belongs to the whole process and would reach later tests if it stayed set.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_THAT(script.Messages().back().text.toStdString(), testing::MatchesRegex("Error - [0-9]+"));
    EXPECT_EQ(script.Messages().back().caption, "Error");
    EXPECT_EQ(MNWinFaxGoIdle(), DdeResult::NoServer);
}
