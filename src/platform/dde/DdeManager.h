// Conversations with other programs (DDE): a client connects to a topic of a named service, sends commands, pokes and
// requests, and disconnects. They travel on the D-Bus session bus; docs/links.md describes how.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <optional>

inline constexpr auto kDdeObjectPath = "/org/ravelin/Dde";
inline constexpr auto kDdeInterface = "org.ravelin.Dde1";

/// Never 0, which stands for a refusal.
using ConversationId = quint32;

/// Empty when the desktop has no session bus.
QString SessionBusAddress();

/// The name under which a service is found on the bus, whatever its case.
QString DdeBusName(const QString& service);

/// One party's connection to the bus.
class MNDdeManager
{
public:
    MNDdeManager() = default;
    virtual ~MNDdeManager() { FinalizeDde(); }
    Q_DISABLE_COPY_MOVE(MNDdeManager)

    /// A failure is told to the user.
    bool InitializeDde();
    bool IsInitialized() const { return mBus.has_value(); }
    void FinalizeDde();

protected:
    /// Empty unless it is initialised.
    std::optional<QDBusConnection> mBus;
};
