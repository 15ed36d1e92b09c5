/*
 * Opens and closes a connection to the session bus and turns service names into bus names.
 * Initialising again first drops the connection already held, and finalising may be repeated.
 */
#include "platform/dde/DdeManager.h"

#include "res/Strings.h"
#include "res/ids/Links.h"
#include "rvos/Errors.h"

#include <QDBusError>
#include <QFileInfo>
#include <QUrl>

QString SessionBusAddress()
{
    if (QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"); !address.isEmpty())
        return address;
    const QString socket = qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus";
    // Some characters have a meaning in a D-Bus address, so the path is percent-encoded, except
    // for its slashes.
    return QFileInfo::exists(socket) ? "unix:path=" + QString::fromLatin1(QUrl::toPercentEncoding(socket, "/"))
                                     : QString();
}

QString DdeBusName(const QString& service)
{
    QString name = "org.ravelin.dde.s_";
    // "My App" ends up as "my-20app". A hyphen is itself encoded, as "-2d", so different
    // lower-case names stay different.
    for (const char byte : service.toLower().toUtf8()) {
        if ((byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '_')
            name += QLatin1Char(byte);
        else
            name += u'-' + QString::fromLatin1(QByteArray(1, byte).toHex());
    }
    return name;
}

bool MNDdeManager::InitializeDde()
{
    static int connections = 0;
    FinalizeDde();
    // Qt shares connections of the same name, so the counter gives each one its own.
    mBus = QDBusConnection::connectToBus(SessionBusAddress(), QString("dde %1").arg(++connections));
    if (mBus->isConnected())
        return true;

    // Read first, because finalising empties mBus.
    const int error = mBus->lastError().type();
    FinalizeDde();
    RVErrorRecord::ShowText(FormatString(Str::DdeError, error), Box::Plain, LoadString(Str::DdeErrorCaption));
    return false;
}

void MNDdeManager::FinalizeDde()
{
    if (mBus)
        QDBusConnection::disconnectFromBus(mBus->name());
    mBus.reset();
}
