/*
 * Starts programs and opens documents, through the installed Launcher if there is one and
 * otherwise through Qt. Status::Ok means that the start succeeded, not that the program did its
 * work.
 */
#include "platform/Launcher.h"

#include "platform/Associations.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

Status LaunchProgram(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    if (Launcher* launcher = Launcher::Installed())
        return launcher->LaunchProgram(program, arguments, workingFolder);

    // A relative path with a slash counts from the current directory, not from workingFolder. A
    // name not found in PATH gives an empty path, which fails the test below.
    const QString path =
        program.contains(u'/') ? QFileInfo(program).absoluteFilePath() : QStandardPaths::findExecutable(program);
    if (!QFileInfo::exists(path))
        return Status::NotFound;
    return QProcess::startDetached(path, arguments, workingFolder) ? Status::Ok : Status::FileError;
}

Status OpenDocument(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return Status::NotFound;
    // An installed Launcher is asked only about files that exist.
    if (Launcher* launcher = Launcher::Installed())
        return launcher->OpenDocument(file.absoluteFilePath());
    // The opener runs on by itself, so that its failure would go unnoticed.
    if (!HasAssociation(file.absoluteFilePath()))
        return Status::FileError;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath())) ? Status::Ok : Status::FileError;
}
