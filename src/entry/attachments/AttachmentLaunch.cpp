/*
 * Turns an attachment into a process or a request to the desktop, and reduces the outcome to one
 * LaunchResult. LaunchAttachment picks the path: with a command it goes straight to Run, without
 * one to Open, which runs programs and scripts itself and hands other files to the desktop. Both
 * look at the file system to say why a start failed. LaunchMessage then maps the result to a text
 * for the user.
 */
#include "entry/attachments/AttachmentLaunch.h"

#include "platform/Launcher.h"
#include "res/ids/Attachments.h"
#include "rvdb/EntryRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <map>

namespace {

// For /a/b/c.txt, a missing directory /a/b gives PathNotFound, while a missing c.txt in an
// existing /a/b gives FileNotFound.
LaunchResult WhyMissing(const QFileInfo& file)
{
    return file.dir().exists() ? LaunchResult::FileNotFound : LaunchResult::PathNotFound;
}

// On some file systems every file has the right to be executed, so the content has to agree.
bool IsProgram(const QFileInfo& file)
{
    QFile content(file.filePath());
    if (!file.isFile() || !file.isExecutable() || !content.open(QIODevice::ReadOnly))
        return false;
    // A short file may give fewer than four bytes; it then cannot equal the ELF mark, but two
    // bytes are enough for a script.
    const QByteArray start = content.read(4);
    return start == "\177ELF" || start.startsWith("#!");
}

LaunchResult Run(const QString& program, const QStringList& arguments)
{
    const QFileInfo file(program);
    switch (LaunchProgram(program, arguments)) {
    case Status::Ok:
        return LaunchResult::Started;
    case Status::NotFound:
        return WhyMissing(file);
    case Status::OutOfMemory:
        return LaunchResult::NotEnoughMemory;
    case Status::FileError:
        // FileError alone does not tell a refusal from a bad file, so a file that exists without
        // the right to be executed is reported as AccessDenied.
        return file.exists() && !file.isExecutable() ? LaunchResult::AccessDenied : LaunchResult::InvalidProgram;
    default:
        return LaunchResult::Failed;
    }
}

LaunchResult Open(const QFileInfo& file, const QStringList& parameters)
{
    if (!file.exists())
        return WhyMissing(file);
    if (!file.isReadable())
        return LaunchResult::AccessDenied;
    // The parameters reach programs only; a document is opened without them.
    if (IsProgram(file))
        return Run(file.absoluteFilePath(), parameters);
    return Failed(OpenDocument(file.filePath())) ? LaunchResult::NoAssociation : LaunchResult::Started;
}

} // namespace

LaunchResult LaunchAttachment(const MNAttachment& attachment)
{
    if (attachment.fileName.isEmpty())
        return LaunchResult::FileNotFound;

    const QStringList parameters = QProcess::splitCommand(attachment.parameters);
    // The path of a program needs no quotes, even if it has blanks.
    QStringList words = QFileInfo(attachment.command).isFile() ? QStringList{attachment.command}
                                                               : QProcess::splitCommand(attachment.command);
    // An empty or blank command splits into no words.
    if (words.isEmpty())
        return Open(QFileInfo(attachment.fileName), parameters);

    const QString program = words.takeFirst();
    const bool looksLikeOption = attachment.fileName.startsWith(u'-');
    // The command "vi -R" with the file "-a.txt" and the parameters "x y" runs vi with -R,
    // ./-a.txt, x and y. Without the "./", the program could take the file name for an option.
    return Run(program, words << (looksLikeOption ? "./" : "") + attachment.fileName << parameters);
}

StrId LaunchMessage(LaunchResult result)
{
    using enum LaunchResult;
    static const std::map<LaunchResult, StrId> kMessages{
        {OutOfResources, Str::LaunchOutOfMemory},
        {FileNotFound, Str::LaunchFileNotFound},
        {PathNotFound, Str::LaunchPathNotFound},
        {TooManyFiles, Str::LaunchTooManyFiles},
        {AccessDenied, Str::LaunchAccessDenied},
        {SeparateSegments, Str::LaunchSeparateSegments},
        {NotEnoughMemory, Str::LaunchNotEnoughMemory},
        {WrongVersion, Str::LaunchWrongVersion},
        {InvalidProgram, Str::LaunchInvalidProgram},
        {OtherSystem, Str::LaunchOtherSystem},
        {OldSystem, Str::LaunchOldSystem},
        {UnknownType, Str::LaunchUnknownType},
        {RealMode, Str::LaunchRealMode},
        {SecondInstance, Str::LaunchSecondInstance},
        {Compressed, Str::LaunchCompressed},
        {InvalidLibrary, Str::LaunchInvalidLibrary},
        {NeedsExtensions, Str::LaunchNeedsExtensions},
        {NoAssociation, Str::LaunchNoAssociation},
    };
    // Failed has no entry of its own and gets the general text.
    const auto message = kMessages.find(result);
    return message != kMessages.end() ? message->second : Str::LaunchFailed;
}
