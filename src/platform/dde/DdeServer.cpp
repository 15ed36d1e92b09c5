/*
 * Publishes a service on the bus as one virtual object and answers the calls that reach it. A
 * message goes from handleMessage to CallbackDispatcher, which checks it against the method table
 * and passes transactions to the conversation with the given id. Conversations are kept in order
 * of last use, from Connect until Disconnect, the limit or finalising removes them. A call with
 * the wrong name or arguments gets a D-Bus error, whereas a refused transaction gets an ordinary
 * reply.
 */
#include "platform/dde/DdeServer.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>

#include <algorithm>
#include <string_view>

namespace {

using ServiceAndTopic = std::pair<QString, QString>;

// The argument types must agree with kMethods, since calls are checked against that table and not
// against this text.
constexpr auto kIntrospection = R"xml(
  <interface name="%1">
    <method name="Connect">
      <arg name="topic" type="s" direction="in"/>
      <arg name="conversation" type="u" direction="out"/>
    </method>
    <method name="Disconnect">
      <arg name="conversation" type="u" direction="in"/>
    </method>
    <method name="Execute">
      <arg name="conversation" type="u" direction="in"/>
      <arg name="command" type="s" direction="in"/>
      <arg name="acknowledged" type="b" direction="out"/>
    </method>
    <method name="Poke">
      <arg name="conversation" type="u" direction="in"/>
      <arg name="item" type="s" direction="in"/>
      <arg name="data" type="s" direction="in"/>
      <arg name="acknowledged" type="b" direction="out"/>
    </method>
    <method name="Request">
      <arg name="conversation" type="u" direction="in"/>
      <arg name="item" type="s" direction="in"/>
      <arg name="texts" type="as" direction="out"/>
    </method>
    <method name="WildConnect">
      <arg name="service" type="s" direction="in"/>
      <arg name="topic" type="s" direction="in"/>
      <arg name="offers" type="a(ss)" direction="out"/>
    </method>
  </interface>
)xml";

struct Method
{
    const char* name;
    const char* signature; ///< of its arguments
};

// The signatures are D-Bus type codes: "uss" is a conversation id followed by two strings. A
// method added here needs a branch of its own in CallbackDispatcher, ahead of the final
// Disconnect.
constexpr Method kMethods[] = {{"Connect", "s"}, {"WildConnect", "ss"}, {"Execute", "us"},
                               {"Poke", "uss"},  {"Request", "us"},     {"Disconnect", "u"}};

const Method* FindMethod(const QString& name)
{
    const auto found = std::ranges::find_if(kMethods, [&](const Method& method) { return name == method.name; });
    return found == std::end(kMethods) ? nullptr : found;
}

// An empty `wanted` is a wildcard.
bool IsAnyOr(const QString& wanted, const QString& name)
{
    return wanted.isEmpty() || wanted.compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

bool MNDdeServer::InitializeDde()
{
    // Qt has to know both the pair and the list to marshal WildConnect's a(ss) reply.
    qDBusRegisterMetaType<ServiceAndTopic>();
    qDBusRegisterMetaType<QList<ServiceAndTopic>>();
    if (!MNDdeManager::InitializeDde())
        return false;
    // The object is registered before the name, so a client that sees the name appear finds the
    // object there.
    mBus->registerVirtualObject(kDdeObjectPath, this);
    // While another copy of the program has the name, this one waits its turn.
    mBus->interface()->registerService(DdeBusName(mService), QDBusConnectionInterface::QueueService);
    return true;
}

void MNDdeServer::FinalizeDde()
{
    // Also runs from the destructor, when the connection may already be gone or may never have
    // been made.
    if (mBus) {
        mBus->unregisterService(DdeBusName(mService));
        mBus->unregisterObject(kDdeObjectPath);
    }
    mConversations.clear();
    MNDdeManager::FinalizeDde();
}

QString MNDdeServer::introspect(const QString& /*path*/) const
{
    return QString(kIntrospection).arg(kDdeInterface);
}

bool MNDdeServer::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    // D-Bus lets a caller leave the interface out, so an empty one is accepted. False leaves the
    // call to Qt.
    if (!message.interface().isEmpty() && message.interface() != kDdeInterface)
        return false;
    // An empty list is still a successful reply, as for Disconnect; nullopt is what leads to an
    // error.
    if (const std::optional<QVariantList> values = CallbackDispatcher(message))
        connection.send(message.createReply(*values));
    else if (const Method* method = FindMethod(message.member()))
        connection.send(message.createErrorReply(QDBusError::InvalidArgs,
                                                 QString("%1 takes the arguments \"%2\", not \"%3\"")
                                                     .arg(method->name, method->signature, message.signature())));
    else
        connection.send(
            message.createErrorReply(QDBusError::UnknownMethod, QString("No method %1").arg(message.member())));
    return true;
}

std::optional<QVariantList> MNDdeServer::CallbackDispatcher(const QDBusMessage& call)
{
    const QVariantList arguments = call.arguments();
    const Method* method = FindMethod(call.member());
    // From here on the arguments are known in number and type, so the lambdas below index them
    // without further checks.
    if (!method || call.signature() != method->signature)
        return std::nullopt;
    const std::string_view name = method->name;
    const auto text = [&](int place) { return arguments[place].toString(); };
    // The shared pointer lives until the handler has returned, so a conversation that is
    // disconnected or dropped while its handler works is not destroyed under it.
    const auto conversation = [&] { return findConversation(arguments[0].toUInt()); };

    if (name == "Connect")
        return QVariantList{Connect(text(0))};
    if (name == "WildConnect")
        return QVariantList{WildConnect(text(0), text(1))};
    if (name == "Execute")
        return QVariantList{conversation()->HandleExecute(text(1))};
    if (name == "Poke")
        return QVariantList{conversation()->HandlePoke(text(1), text(2))};
    // The whole list of texts is one reply argument, of type "as".
    if (name == "Request")
        return QVariantList{QVariant(conversation()->HandleRequest(text(1)))};
    Disconnect(arguments[0].toUInt()); // the last of the methods
    return QVariantList();
}

// Override this to supply conversations that do something. The result must not be null, because
// the dispatcher calls through it unchecked.
std::unique_ptr<MNConversation> MNDdeServer::ConnectConfirm(const QString& /*topic*/)
{
    return std::make_unique<MNConversation>();
}

ConversationId MNDdeServer::Connect(const QString& topic)
{
    const std::optional<QString> ownTopic = whichTopic(topic);
    if (!ownTopic)
        return 0;
    // The front has been unused the longest. With 64 open, the next client to connect pushes it
    // out, and later calls with its id are refused.
    if (mConversations.size() == kMaxConversations)
        mConversations.erase(mConversations.begin());
    mConversations.push_back({++mLastId, ConnectConfirm(*ownTopic)});
    return mLastId;
}

// Two empty names list all topics of this service; another service's name gives an empty list. No
// conversation is opened.
QVariant MNDdeServer::WildConnect(const QString& service, const QString& topic) const
{
    QList<ServiceAndTopic> offers;
    for (const QString& ownTopic : mTopics) {
        if (IsAnyOr(service, mService) && IsAnyOr(topic, ownTopic))
            offers.append({mService, ownTopic});
    }
    return QVariant::fromValue(offers);
}

void MNDdeServer::Disconnect(ConversationId id)
{
    // An unknown id, such as that of a conversation already dropped, changes nothing.
    std::erase_if(mConversations, [id](const OpenConversation& open) { return open.id == id; });
}

std::optional<QString> MNDdeServer::whichTopic(const QString& name) const
{
    for (const QString& topic : mTopics) {
        if (topic.compare(name, Qt::CaseInsensitive) == 0)
            return topic;
    }
    return std::nullopt;
}

std::shared_ptr<MNConversation> MNDdeServer::findConversation(ConversationId id)
{
    const auto found = std::ranges::find(mConversations, id, &OpenConversation::id);
    if (found == mConversations.end())
        return std::make_shared<MNConversation>();
    // Moves the conversation to the back and keeps the order of the rest: with ids 3, 5, 7,
    // finding 3 leaves 5, 7, 3. Connect relies on this order when it drops one.
    std::rotate(found, found + 1, mConversations.end());
    return mConversations.back().conversation;
}
