// A named service with a fixed list of topics. It keeps one conversation object for each client that has connected,
// and hands it that client's commands, pokes and requests.
#pragma once

#include "platform/dde/DdeManager.h"

#include <QDBusVirtualObject>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>
#include <vector>

/// The base refuses everything.
class MNConversation : public QObject
{
public:
    /// True acknowledges.
    virtual bool HandleExecute(const QString& /*command*/) { return false; }
    virtual bool HandlePoke(const QString& /*item*/, const QString& /*data*/) { return false; }
    /// The texts of the answer; none means that there is no data.
    virtual QStringList HandleRequest(const QString& /*item*/) { return {}; }

protected:
    /// The enumerator whose place in `items` has that name, in whatever case.
    template <typename Item>
    static std::optional<Item> whichItem(const QString& name, const QStringList& items)
    {
        for (qsizetype place = 0; place < items.size(); ++place) {
            if (items[place].compare(name, Qt::CaseInsensitive) == 0)
                return static_cast<Item>(place);
        }
        return std::nullopt;
    }
};

class MNDdeServer : public QDBusVirtualObject, private MNDdeManager
{
public:
    /// A client that dies never disconnects, so beyond this many the longest unused conversation is dropped.
    static constexpr std::size_t kMaxConversations = 64;

    MNDdeServer(QString service, QStringList topics) : mService(std::move(service)), mTopics(std::move(topics)) {}
    ~MNDdeServer() override { FinalizeDde(); }

    /// Offers the service. A failure is told to the user.
    bool InitializeDde();
    void FinalizeDde();

    /// The values of the reply to a call; nothing when it is none of the interface's methods, or its arguments are not
    /// of their types.
    std::optional<QVariantList> CallbackDispatcher(const QDBusMessage& call);

protected:
    /// Makes the conversation of a client that has connected to `topic`, which is spelt as the server spells it.
    virtual std::unique_ptr<MNConversation> ConnectConfirm(const QString& topic);

private:
    struct OpenConversation
    {
        ConversationId id;
        std::shared_ptr<MNConversation> conversation; ///< shared with a handler that is still at work
    };

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

    ConversationId Connect(const QString& topic);
    QVariant WildConnect(const QString& service, const QString& topic) const;
    void Disconnect(ConversationId id);
    std::optional<QString> whichTopic(const QString& name) const;
    /// An unknown id gets a conversation that refuses everything.
    std::shared_ptr<MNConversation> findConversation(ConversationId id);

    QString mService;
    QStringList mTopics;
    std::vector<OpenConversation> mConversations; ///< the one used last is at the back
    ConversationId mLastId = 0;
};
