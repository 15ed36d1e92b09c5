/*
 * Takes the folder named in win.ini only if it exists at this moment; a stale name quietly falls
 * back to the user's own data folder.
 */
#include "platform/BootPath.h"

#include "platform/WinIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

QString FindBootPath()
{
    // An empty name is ruled out first, since QDir takes an empty path for the current directory,
    // which does exist.
    const QString named = WinIni::GetString(kProductSection, kBootPathKey);
    return !named.isEmpty() && QDir(named).exists() ? QDir(named).absolutePath() + '/' : OwnBootPath();
}

QString OwnBootPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/rvab/";
}

QString LibraryFolder()
{
    return QCoreApplication::applicationDirPath() + "/../lib/rvab/";
}
