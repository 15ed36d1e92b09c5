/*
 * Checks a typed path, finds the file whatever the case of its name, and opens it for import or
 * export. Both openers check the name before they touch the disk. They answer false once the user
 * has been told why or has declined to overwrite, so a caller needs no message of its own.
 */
#include "admin/ascii/AsciiFiles.h"

#include "res/Strings.h"
#include "res/ids/Ascii.h"
#include "res/ids/Common.h"
#include "rvdb/Database.h"
#include "rvos/Errors.h"
#include "rvos/File.h"

#include <QDir>
#include <QFileInfo>

#include <climits>
#include <source_location>

namespace {

bool CheckFileName(const QString& path)
{
    if (IsValidFileName(path))
        return true;
    // The code is that of a missing file, whose usual sentence would mislead here.
    const std::source_location here = std::source_location::current();
    RVErrorRecord::ShowText(FormatString(Str::ErrorAtSource, LoadString(Str::InvalidAsciiFileName),
                                         ToInt(Status::NotFound), QFileInfo(here.file_name()).fileName(), here.line()),
                            Box::Stop);
    return false;
}

bool RefuseFile()
{
    RVErrorRecord::ShowMessage(Str::CannotOpenAsciiFile, Box::Information);
    return false;
}

/// The file of that name, in whatever case it is spelt on the disk.
QFileInfo FindFile(const QString& path)
{
    const QFileInfo typed(path);
    return QFileInfo(RvosFindFile(typed.absolutePath(), typed.fileName()));
}

/// A database, an alarm file, or one of the installation's settings files.
bool BelongsToProgram(const QFileInfo& file, const MNDatabase& database)
{
    // Links are followed, so a link to a database is judged by the file it leads to. A file that
    // does not exist has no canonical path, hence the plain one.
    const QFileInfo target(file.exists() ? file.canonicalFilePath() : file.filePath());
    const auto isExtension = [&](QStringView extension) {
        return target.fileName().endsWith(extension, Qt::CaseInsensitive);
    };
    // A .MSG file is refused only in the database's own folder, but in the settings folder every
    // file is, whatever its extension.
    return isExtension(MNDatabase::kDataExtension) || isExtension(MNDatabase::kLockExtension) ||
           (isExtension(u".MSG") && target.dir() == QDir(database.Path())) ||
           target.dir() == QDir(database.System().GetUserSettingsPath());
}

bool IsInUse(const QString& path)
{
    // Only InUse counts here. Any other failure is left for the real opening to meet.
    return RVFile().OpenShared(path, RVFile::Mode::Read, RVFile::Sharing::Exclusive) == Status::InUse;
}

} // namespace

bool IsValidFileName(const QString& path)
{
    // A path that ends in a slash gives an empty name and is refused. The limit is in encoded
    // bytes: in UTF-8, 128 letters é take 256 bytes, one more than a NAME_MAX of 255.
    const QString name = path.section(u'/', -1);
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(QChar::Null) &&
           QFile::encodeName(name).size() <= NAME_MAX;
}

bool OpenImportFile(QFile& file, const QString& path)
{
    if (!CheckFileName(path))
        return false;
    const QFileInfo found = FindFile(path);
    file.setFileName(found.filePath());
    // RefuseFile answers false, so it can end the chain and runs only if the file is no regular
    // file or does not open.
    return (found.isFile() && file.open(QIODevice::ReadOnly)) || RefuseFile();
}

bool OpenExportFile(QSaveFile& file, const QString& path, const MNDatabase& database)
{
    if (!CheckFileName(path))
        return false;
    const QFileInfo found = FindFile(path);
    // These refusals come before the question, so that nobody is asked to overwrite a file that
    // would be refused anyway.
    if (BelongsToProgram(found, database) || (found.exists() && (!found.isFile() || IsInUse(found.filePath()))))
        return RefuseFile();
    if (found.exists() &&
        !Accepted(RVErrorRecord::ShowText(FormatString(Str::OkToOverwrite, found.fileName()), Box::YesNo)))
        return false;

    file.setFileName(found.filePath());
    return file.open(QIODevice::WriteOnly) || RefuseFile();
}
