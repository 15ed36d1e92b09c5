#include "app/start/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QThread>

#include <algorithm>

namespace {

// Between two tries, while the first program is still starting to listen.
constexpr unsigned long kRetryPauseMs = 20;

constexpr char kAnswer = '\n';

// A socket's path is too short to lie in the folder itself, so it is named after it.
QString SocketNameFor(const QString& folder)
{
    const QByteArray path = QDir(folder).absolutePath().toUtf8();
    return "rvab-" + QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex());
}

int MillisecondsLeft(const QDeadlineTimer& deadline)
{
    return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
}

} // namespace

SingleInstance::SingleInstance(const QString& configFolder, std::chrono::milliseconds patience)
    : mSocketName(SocketNameFor(configFolder)),
      mLockPath(QDir(configFolder).filePath("instance.lock")),
      mPatience(patience)
{
    QDir().mkpath(configFolder);
}

// The lock is the kernel's, and dies with its holder however that ends, so what a killed program left of the file
// blocks no one. A holder that is still starting listens a moment later; one that has ended frees the lock.
SingleInstance::Outcome SingleInstance::Claim()
{
    const QDeadlineTimer deadline(mPatience);
    do {
        const Status status = mLock.OpenShared(mLockPath, RVFile::Mode::Truncate, RVFile::Sharing::Exclusive);
        if (status != Status::InUse) {
            if (!Failed(status))
                Listen();
            return Outcome::First; // a folder that cannot be written is no reason not to start
        }
        if (WakeHolder(deadline))
            return Outcome::WokeTheFirst;
        QThread::msleep(kRetryPauseMs);
    } while (!deadline.hasExpired());
    return Outcome::FirstIsSilent;
}

bool SingleInstance::WakeHolder(const QDeadlineTimer& deadline) const
{
    QLocalSocket socket;
    socket.connectToServer(mSocketName);
    return socket.waitForConnected(MillisecondsLeft(deadline)) && socket.waitForReadyRead(MillisecondsLeft(deadline)) &&
           socket.read(1) == QByteArray(1, kAnswer);
}

void SingleInstance::Listen()
{
    QLocalServer::removeServer(mSocketName); // left behind by a program that was killed
    mServer.setSocketOptions(QLocalServer::UserAccessOption);
    mServer.listen(mSocketName);
    QObject::connect(&mServer, &QLocalServer::newConnection, &mServer, [this] {
        if (mOnAnotherStart)
            mOnAnotherStart();
        while (QLocalSocket* caller = mServer.nextPendingConnection()) {
            QObject::connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            caller->write(QByteArray(1, kAnswer));
            caller->disconnectFromServer(); // once the answer is out
            if (caller->state() == QLocalSocket::UnconnectedState)
                caller->deleteLater();
        }
    });
}
