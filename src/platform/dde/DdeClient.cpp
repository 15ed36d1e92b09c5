/*
 * Carries out one execute or poke as a short conversation: connect to the topic, send the
 * transaction, disconnect. Both public calls share one routine, which turns the server's replies
 * into a DdeResult. Waiting is done in a nested event loop, so other slots of this program may run
 * before a call returns. The bus connection must be open first; without it, transactions give
 * NoServer and the wait returns at once.
 */
#include "platform/dde/DdeClient.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QTimer>

namespace {

QDBusMessage MessageTo(const QString& service, const char* method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(DdeBusName(service), kDdeObjectPath, kDdeInterface, method);
    message.setArguments(arguments);
    // A service that is not running gives an error, rather than having the bus start it.
    message.setAutoStartService(false);
    return message;
}

} // namespace

DdeResult MNDdeClient::PerformExecute(const QString& service, const QString& topic, const QString& command)
{
    return Perform(service, topic, "Execute", {command});
}

DdeResult MNDdeClient::PerformPoke(const QString& service, const QString& topic, const QString& item,
                                   const QString& data)
{
    return Perform(service, topic, "Poke", {item, data});
}

void MNDdeClient::WaitForService(const QString& service)
{
    if (!mBus || service.isEmpty())
        return;
    QEventLoop loop;
    const QDBusServiceWatcher watcher(DdeBusName(service), *mBus, QDBusServiceWatcher::WatchForRegistration);
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
    QTimer::singleShot(mTimeouts.connect, &loop, &QEventLoop::quit);
    // The watcher is connected before this check, so a service that registers in between still
    // ends the loop.
    if (!mBus->interface()->isServiceRegistered(DdeBusName(service)))
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

DdeResult MNDdeClient::Perform(const QString& service, const QString& topic, const char* method, QVariantList arguments)
{
    if (!mBus || service.isEmpty())
        return DdeResult::NoServer;
    // An error, a timeout and a refused topic all come out as 0.
    const ConversationId conversation = Call(MessageTo(service, "Connect", {topic}), mTimeouts.connect).toUInt();
    if (conversation == 0)
        return DdeResult::NoServer;

    // The id goes first: {"command"} becomes {id, "command"}.
    arguments.prepend(conversation);
    const bool isAcknowledged = Call(MessageTo(service, method, arguments), mTimeouts.transaction).toBool();
    // Sent without awaiting an answer, also after a refusal or a timeout, so that the server can
    // drop the conversation.
    mBus->send(MessageTo(service, "Disconnect", {conversation}));
    return isAcknowledged ? DdeResult::Acknowledged : DdeResult::Refused;
}

QVariant MNDdeClient::Call(const QDBusMessage& message, std::chrono::milliseconds timeout)
{
    QEventLoop loop;
    const QDBusPendingCallWatcher call(mBus->asyncCall(message, static_cast<int>(timeout.count())));
    QObject::connect(&call, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    if (!call.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // A failed call or an empty reply gives an invalid QVariant, which the caller's toUInt() or
    // toBool() reads as 0 or false.
    return call.isFinished() && !call.isError() ? call.reply().arguments().value(0) : QVariant();
}
