// Sends one command or poke to another program. While it waits for the answer, timers, painting and our own servers
// go on, but the user's input is held back.
#pragma once

#include "platform/dde/DdeManager.h"

#include <QVariantList>

#include <chrono>

enum class DdeResult {
    NoServer,
    Refused, ///< A server took the conversation, but declined the transaction or never answered it.
    Acknowledged,
};

struct DdeTimeouts
{
    std::chrono::milliseconds connect = std::chrono::seconds(5);
    std::chrono::milliseconds transaction = std::chrono::seconds(20);
};

class MNDdeClient : public MNDdeManager
{
public:
    explicit MNDdeClient(DdeTimeouts timeouts = {}) : mTimeouts(timeouts) {}

    DdeResult PerformExecute(const QString& service, const QString& topic, const QString& command);
    DdeResult PerformPoke(const QString& service, const QString& topic, const QString& item, const QString& data);

    /// Gives a program that has just been started a few seconds to offer its service.
    void WaitForService(const QString& service);

private:
    DdeResult Perform(const QString& service, const QString& topic, const char* method, QVariantList arguments);
    QVariant Call(const QDBusMessage& message, std::chrono::milliseconds timeout);

    DdeTimeouts mTimeouts;
};
