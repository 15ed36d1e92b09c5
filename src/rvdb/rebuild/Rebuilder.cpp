#include "rvdb/rebuild/Rebuilder.h"

#include "res/Strings.h"
#include "res/ids/Databases.h"
#include "rvdb/Database.h"
#include "rvdb/rebuild/Salvage.h"
#include "rvos/Errors.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>

namespace {

constexpr qint64 kBytesPerStep = 4 << 20;

/// The copy gets its name, replacing any file of that name, only once it is whole and on the disk.
Status CopyFile(const QString& from, const QString& to, QFile::Permissions permissions,
                RVTaskFeedbackProtocol& feedback)
{
    QFile source(from);
    QSaveFile copy(to);
    errno = EACCES; // Qt refuses a read-only file without a system call that fails.
    if (!source.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly))
        return StatusFromErrno(errno);
    copy.setPermissions(permissions);

    while (!source.atEnd()) {
        const QByteArray bytes = source.read(kBytesPerStep);
        if (bytes.isEmpty() || copy.write(bytes) != bytes.size())
            return StatusFromErrno(errno);
        if (const Status status = feedback.ReportProgress(source.pos(), source.size()); Failed(status))
            return status;
    }
    return copy.flush() && copy.commit() ? Status::Ok : StatusFromErrno(errno);
}

Status BackUpAndReplace(const RebuildRequest& request, const QString& draft, RVTaskFeedbackProtocol& feedback)
{
    if (MNDatabase::Exists(request.folder, request.backupName))
        return Status::FileExists;
    const QString original = MNDatabase::DataFile(request.folder, request.name);
    const QString backup = MNDatabase::DataFile(request.folder, request.backupName);
    const QFile::Permissions permissions = QFile::permissions(original);

    feedback.SetMessage(LoadString(Str::RebuildMakingBackup));
    QFile::remove(backup + "-journal"); // of a lost database of that name; it would be played back into this one
    if (const Status status = CopyFile(original, backup, permissions, feedback); Failed(status))
        return status;

    feedback.SetMessage(LoadString(Str::RebuildReplacing));
    const Status status = CopyFile(draft, original, permissions, feedback);
    if (Failed(status))
        QFile::remove(backup);
    else
        LockFile::Open(MNDatabase::LockFileOf(request.folder, request.backupName));
    return status;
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
    const QString original = MNDatabase::DataFile(request.folder, request.name);
    if (!QFile::exists(original))
        return Status::NotFound;
    if (MNDatabase::Exists(request.folder, request.backupName))
        return Status::FileExists;
    const std::shared_ptr<LockFile> locks = LockFile::Open(MNDatabase::LockFileOf(request.folder, request.name));
    if (!locks)
        return Status::ReadOnly;
    const RecordLock alone = locks->Acquire(LockId::InUse, LockMode::Exclusive);
    if (!alone)
        return Status::InUse;

    const QDir scratch(request.temporaryFolder.isEmpty() ? request.folder : request.temporaryFolder);
    QTemporaryFile draft(scratch.absoluteFilePath(request.name + ".XXXXXX.tmp"));
    if (!draft.open()) {
        Check(scratch.exists() ? Status::ReadOnly : Status::NotFound, FormatString(Str::OpeningFolder, scratch.path()));
        return Status::Reported;
    }

    {
        Salvage salvage(mSystem, feedback);
        if (const Status status = salvage.Open(original); Failed(status))
            return status;
        if (salvage.Options().networked && mUserIndex != kSupervisorIndex)
            return Status::NoRights;
        if (const Status status = salvage.WriteTo(draft.fileName()); Failed(status))
            return status;
        losses = salvage.Losses();
    }
    return BackUpAndReplace(request, draft.fileName(), feedback);
}
