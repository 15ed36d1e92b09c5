#include "rvdb/rebuild/Rebuilder.h"

#include "res/Strings.h"
#include "res/ids/Databases.h"
#include "rvdb/Database.h"
#include "rvdb/rebuild/Salvage.h"
#include "rvdb/rebuild/SchemaPages.h"
#include "rvos/Errors.h"
#include "rvos/File.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>

namespace {

constexpr qint64 kBytesPerStep = 4 << 20;

Status CopyBytes(QFile& from, QFileDevice& to, RVTaskFeedbackProtocol& feedback)
{
    for (from.reset(); !from.atEnd();) {
        const QByteArray bytes = from.read(kBytesPerStep);
        if (bytes.isEmpty() || to.write(bytes) != bytes.size())
            return StatusFromErrno(errno);
        if (const Status status = feedback.ReportProgress(from.pos(), from.size()); Failed(status))
            return status;
    }
    return to.flush() ? Status::Ok : StatusFromErrno(errno);
}

/// The copy gets its name, replacing any file of that name, only once it is whole and on the disk.
Status CopyFile(QFile& from, const QString& to, QFile::Permissions permissions, RVTaskFeedbackProtocol& feedback)
{
    QSaveFile copy(to);
    errno = EACCES; // Qt refuses a read-only file without a system call that fails.
    if (!copy.open(QIODevice::WriteOnly))
        return StatusFromErrno(errno);
    copy.setPermissions(permissions);
    if (const Status status = CopyBytes(from, copy, feedback); Failed(status))
        return status;
    return copy.commit() ? Status::Ok : StatusFromErrno(errno);
}

/// The file has a name only while `open` needs one, so that not even a rebuild that is killed leaves it behind.
Status OpenByName(QTemporaryFile& file, const auto& open)
{
    const Status status = open(file.fileName());
    file.setAutoRemove(!QFile::remove(file.fileName()));
    return status;
}

/// A database whose schema is damaged is read from `copy`, into which the schema is written anew.
Status OpenSource(Salvage& salvage, QFile& original, QTemporaryFile& copy, RVTaskFeedbackProtocol& feedback)
{
    const Status opened = salvage.Open(original.fileName());
    if (Failed(opened) ? opened != Status::Damaged : salvage.HasSoundSchema())
        return opened;

    feedback.SetMessage(LoadString(Str::RebuildFindingTables));
    Status status = CopyBytes(original, copy, feedback);
    if (!Failed(status))
        status = RestoreSchemaPages(copy);
    if (!Failed(status))
        status = OpenByName(copy, [&](const QString& name) { return salvage.Open(name); });
    // Finding the options shows that the new schema fits the file.
    return Failed(status) || salvage.HasFoundOptions() ? status : salvage.Open(original.fileName());
}

Status BackUpAndReplace(const RebuildRequest& request, QFile& original, QFile& draft, RVTaskFeedbackProtocol& feedback)
{
    if (MNDatabase::Exists(request.folder, request.backupName))
        return Status::FileExists;
    const QString backup = MNDatabase::DataFile(request.folder, request.backupName);
    const QFile::Permissions permissions = original.permissions();

    feedback.SetMessage(LoadString(Str::RebuildMakingBackup));
    QFile::remove(backup + "-journal"); // of a lost database of that name; it would be played back into this one
    if (const Status status = CopyFile(original, backup, permissions, feedback); Failed(status))
        return status;
    // The backup is surely there before the original is replaced, and the rebuilt database once it is reported done.
    static_cast<void>(RvosSyncFolder(request.folder));

    feedback.SetMessage(LoadString(Str::RebuildReplacing));
    const Status status = CopyFile(draft, original.fileName(), permissions, feedback);
    if (Failed(status)) {
        QFile::remove(backup);
        return status;
    }
    LockFile::Open(MNDatabase::LockFileOf(request.folder, request.backupName));
    static_cast<void>(RvosSyncFolder(request.folder));
    return Status::Ok;
}

} // namespace

Status RVDBRebuilder::Run(const RebuildRequest& request, RVTaskFeedbackProtocol& feedback) const
{
    QString losses;
    const Status status = Rebuild(request, feedback, losses);
    if (status == Status::FileExists || status == Status::InUse || status == Status::Cancelled)
        return status;
    if (!Check(status, FormatString(Str::RebuildingNamedDatabase, request.folder + request.name)))
        return Status::Reported;
    if (!losses.isEmpty())
        RVErrorRecord::ShowText(FormatString(Str::RebuildLosses, losses, request.backupName));
    return Status::Ok;
}

Status RVDBRebuilder::Rebuild(const RebuildRequest& request, RVTaskFeedbackProtocol& feedback, QString& losses) const
{
    QFile original(MNDatabase::DataFile(request.folder, request.name));
    if (!original.exists())
        return Status::NotFound;
    // The lock below would see nobody who works through such a share, and the rebuild would replace their database.
    const QString doing = FormatString(Str::RebuildingNamedDatabase, request.folder + request.name);
    if (const Status refused = MNDatabase::RefuseOnLocklessShare(mSystem, request.folder, doing); Failed(refused))
        return refused;
    if (MNDatabase::Exists(request.folder, request.backupName))
        return Status::FileExists;
    const std::shared_ptr<LockFile> locks = LockFile::Open(MNDatabase::LockFileOf(request.folder, request.name));
    if (!locks)
        return Status::ReadOnly;
    const RecordLock alone = locks->Acquire(LockId::InUse, LockMode::Exclusive);
    if (!alone)
        return Status::InUse;

    const QDir scratch(request.temporaryFolder.isEmpty() ? request.folder : request.temporaryFolder);
    const QString pattern = scratch.absoluteFilePath(request.name + ".XXXXXX.tmp");
    QTemporaryFile draft(pattern);
    QTemporaryFile copy(pattern);
    if (!draft.open() || !copy.open()) {
        Check(scratch.exists() ? Status::ReadOnly : Status::NotFound, FormatString(Str::OpeningFolder, scratch.path()));
        return Status::Reported;
    }
    if (!original.open(QIODevice::ReadOnly))
        return StatusFromErrno(errno);

    {
        Salvage salvage(mSystem, feedback);
        Status status = OpenSource(salvage, original, copy, feedback);
        if (!Failed(status) && salvage.Options().networked && mUserIndex != kSupervisorIndex)
            status = Status::NoRights;
        if (!Failed(status))
            status = OpenByName(draft, [&](const QString& name) { return salvage.CreateTarget(name); });
        if (!Failed(status))
            status = salvage.CopyAll();
        if (Failed(status))
            return status;
        losses = salvage.Losses();
    }
    return BackUpAndReplace(request, original, draft, feedback);
}
