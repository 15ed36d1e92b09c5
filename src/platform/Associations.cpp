/*
 * Finds the program for a file by asking xdg-mime for the default desktop entry of its MIME type.
 * FindExecutable goes on to read that entry and resolve its command to a path, while
 * HasAssociation only needs to know that an entry exists. Each query blocks its caller, for up to
 * kTimeoutMs.
 */
#include "platform/Associations.h"

#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

namespace {

constexpr int kTimeoutMs = 3000;

// The name of a desktop entry, such as "editor.desktop".
QString DefaultApplication(const QMimeType& type)
{
    QProcess query;
    query.start("xdg-mime", {"query", "default", type.name()}, QIODevice::ReadOnly);
    return query.waitForFinished(kTimeoutMs) ? QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed()
                                             : QString();
}

QString ProgramOf(const QString& desktopEntry)
{
    QFile file(QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopEntry));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // The first Exec line decides. Everything after its first '=' is kept, so "Exec=edit
        // --tab=1 %U" gives "edit --tab=1 %U", of which only "edit" is looked up.
        if (line.startsWith("Exec="))
            return QStandardPaths::findExecutable(QProcess::splitCommand(line.section(u'=', 1)).value(0));
    }
    return {};
}

} // namespace

QString FindExecutable(const QString& fileName)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    // An unknown extension gives the default type, for which no program is asked.
    const QString application = type.isDefault() ? QString() : DefaultApplication(type);
    return application.isEmpty() ? QString() : ProgramOf(application);
}

bool HasAssociation(const QString& path)
{
    if (QStandardPaths::findExecutable("xdg-mime").isEmpty())
        return true;
    const QMimeDatabase types;
    const QMimeType own = types.mimeTypeForFile(path);
    // The file's own type is tried first, then its ancestors, so C source can count as associated
    // through text/plain. The default type is skipped, as it says nothing about the file.
    return std::ranges::any_of(QStringList{own.name()} + own.allAncestors(), [&types](const QString& name) {
        const QMimeType type = types.mimeTypeForName(name);
        return !type.isDefault() && !DefaultApplication(type).isEmpty();
    });
}
