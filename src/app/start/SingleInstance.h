// Keeps to one running program for each configuration folder. A later start wakes the first one instead.
#pragma once

#include "rvos/File.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QString>

#include <chrono>
#include <functional>

class SingleInstance
{
public:
    /// `patience` is how long a later start waits for the first one to answer, which it does from its event loop.
    explicit SingleInstance(const QString& configFolder, std::chrono::milliseconds patience = std::chrono::seconds(10));

    enum class Outcome {
        First,         ///< this program holds the folder, and is woken by later starts
        WokeTheFirst,  ///< another one holds it, and has been asked to come to the front
        FirstIsSilent, ///< another one holds it, and did not answer in time
    };
    Outcome Claim();
    void OnAnotherStart(std::function<void()> handler) { mOnAnotherStart = std::move(handler); }

private:
    bool WakeHolder(const QDeadlineTimer& deadline) const;
    void Listen();

    QString mSocketName;
    QString mLockPath;
    std::chrono::milliseconds mPatience;
    RVFile mLock;
    QLocalServer mServer;
    std::function<void()> mOnAnotherStart;
};
