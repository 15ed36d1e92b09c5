#include "app/start/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

#include <chrono>

namespace {

constexpr int kWakeTimeoutMs = 1000;

// A socket's path is too short to lie in the folder itself, so it is named after it.
QString SocketNameFor(const QString& folder)
{
    const QByteArray path = QDir(folder).absolutePath().toUtf8();
    return "rvab-" + QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex());
}

} // namespace

SingleInstance::SingleInstance(const QString& configFolder)
    : mSocketName(SocketNameFor(configFolder)), mLock(QDir(configFolder).filePath("instance.lock"))
{
    QDir().mkpath(configFolder);
    mLock.setStaleLockTime(std::chrono::milliseconds::zero()); // stale only once its process is gone
}

bool SingleInstance::Claim()
{
    if (mLock.tryLock()) {
        Listen();
        return true;
    }
    if (mLock.error() != QLockFile::LockFailedError)
        return true; // a folder that cannot be written is no reason not to start
    WakeHolder();
    return false;
}

void SingleInstance::WakeHolder() const
{
    QLocalSocket socket;
    socket.connectToServer(mSocketName);
    socket.waitForConnected(kWakeTimeoutMs);
}

void SingleInstance::Listen()
{
    QLocalServer::removeServer(mSocketName); // left behind by a program that was killed
    mServer.setSocketOptions(QLocalServer::UserAccessOption);
    mServer.listen(mSocketName);
    QObject::connect(&mServer, &QLocalServer::newConnection, &mServer, [this] {
        while (QLocalSocket* caller = mServer.nextPendingConnection())
            caller->deleteLater();
        if (mOnAnotherStart)
            mOnAnotherStart();
    });
}
