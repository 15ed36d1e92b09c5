// Keeps to one running program for each configuration folder. A later start wakes the first one instead.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>

#include <functional>

class SingleInstance
{
public:
    explicit SingleInstance(const QString& configFolder);

    /// False when another program holds the folder; that one has then been asked to come to the front.
    bool Claim();
    void OnAnotherStart(std::function<void()> handler) { mOnAnotherStart = std::move(handler); }

private:
    void WakeHolder() const;
    void Listen();

    QString mSocketName;
    QLockFile mLock;
    QLocalServer mServer;
    std::function<void()> mOnAnotherStart;
};
