// A session bus of the test's own, and the programs at the other end of a DDE conversation.
#pragma once

#include "platform/dde/DdeServer.h"

#include <QProcess>

#include <functional>

/// The program's session bus while it exists.
class SessionBus
{
public:
    SessionBus();
    ~SessionBus();
    Q_DISABLE_COPY_MOVE(SessionBus)

private:
    QProcess mDaemon;
};

/// Calls a method of a service from another process, with `gdbus`, and answers what that prints.
QString CallDde(const QString& service, const QString& method, const QStringList& arguments);

/// Connects to the program's telephone-system service and sends it these commands.
void SendCallEvents(const QStringList& commands);

/// Another program's service, which notes the commands and pokes that it gets.
class RecordingDdeServer : public MNDdeServer
{
public:
    RecordingDdeServer(const QString& service, const QString& topic);

    QStringList received;
    /// Whether to acknowledge a command.
    std::function<bool(const QString&)> answer = [](const QString&) { return true; };

private:
    std::unique_ptr<MNConversation> ConnectConfirm(const QString& topic) override;
};
