/*
 * Creates an installation, reads its system file and maintains its user table. ReadInfo takes the
 * id, user count and phone labels from the file, and Open adds only the open state. MakeNetworked
 * and AddUser both go through ChangeUsers, which holds the exclusive table lock from reading the
 * names to writing them. SetInUse holds the same lock in shared mode, so a marked installation and
 * a change of its users exclude each other.
 */
#include "rvdb/system/System.h"

#include "rvdb/system/InitFile.h"
#include "rvdb/system/InstallationLock.h"
#include "rvos/File.h"
#include "rvos/Text.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <limits>

namespace {

constexpr auto kUserFolder = "User";
constexpr auto kFilesFolder = "files";

constexpr auto kSystemSection = "System";
constexpr auto kIdKey = "Id";
constexpr auto kUserCountKey = "Users";
constexpr auto kUsersSection = "Users";
constexpr auto kPhoneLabelsSection = "Default Phone Number Labels";

constexpr int kLockTries = 50;

// The %1 is filled with the id by Install. A count of 1 marks a single user although two names are
// listed; ChangeUsers never writes less than 2.
constexpr auto kNewSystemFile = R"([System]
Id=%1
Users=1

[Users]
0=Supervis
1=Public

[Default Phone Number Labels]
1=Office
2=FAX
3=Home
4=Mobile
5=Other
6=Other

; A form on sheets:  name, L, in or mm, height, width, across, down, top, left, horizontal pitch, vertical pitch
; A continuous form: name, D, in or mm, height, width, across, total width, horizontal pitch, vertical pitch
[LABELS]
FORM01=1 x 2 5/8 (30),L,in,1,2.625,3,10,.5,.188,2.75,1
FORM02=1 x 4 (20),L,in,1,4,2,10,.5,.156,4.188,1
FORM03=1 1/3 x 4 (14),L,in,1.333,4,2,7,.833,.156,4.188,1.333
FORM04=2 x 4 (10),L,in,2,4,2,5,.5,.156,4.188,2
FORM05=3 1/3 x 4 (6),L,in,3.333,4,2,3,.5,.156,4.188,3.333
FORM06=A4 38 x 63.5 (21),L,mm,38.1,63.5,3,7,15.1,7.2,66,38.1
FORM07=15/16 x 3 1/2 cont.,D,in,.938,3.5,1,3.5,3.5,1

[Rotary Cards]
FORM01=2 1/6 x 4 (8),L,in,2.167,4,2,4,1.167,.25,4,2.167
FORM02=3 x 5 (3),L,in,3,5,1,3,1,1.75,5,3
)";

QString WithSeparator(const QString& folder)
{
    // The test keeps a root folder "/" from becoming "//".
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

PhoneLabels ReadPhoneLabels(MNInitFile& file)
{
    PhoneLabels labels = BuiltInPhoneLabels();
    // The file is left at this section, so a caller must select its own again before reading on.
    // Keys count from 1: row 0 is key "1". A row without a key keeps its built-in label.
    file.SelectSection(kPhoneLabelsSection);
    for (int row = 0; row < kPhoneRows; ++row) {
        if (const auto label = file.ReadString(QString::number(row + 1)))
            labels[row] = RvosCopyField(*label, PhoneRow::kMaxDescription);
    }
    return labels;
}

// Changes the user table under its lock. The installation is networked afterwards.
Status ChangeUsers(MNSystem& system, const std::function<Status(const MNSystemUserTable&, MNInitFile&)>& change)
{
    InstallationLock lock;
    MNSystemUserTable users;
    Status status =
        lock.Acquire(system.GetUserSettingsPath(), InstallationLockId::UserTable, LockMode::Exclusive, kLockTries);
    if (!Failed(status))
        status = users.Transfer(system);
    if (Failed(status))
        return status;

    // Opened only now that the lock is held, so that the keys searched and counted below are
    // current.
    MNSystemInitFile file(system);
    file.SelectSection(kUsersSection);
    status = change(users, file);
    if (Failed(status))
        return status;
    // Counts keys, not valid names. A new installation with keys 0 and 1 gets 2, and 3 after one
    // AddUser. The lower bound of 2 is what makes the installation networked, even if fewer keys
    // are listed.
    const qsizetype count = file.Keys().size();
    file.SelectSection(kSystemSection);
    file.WriteInt(kUserCountKey, std::clamp<qsizetype>(count, 2, MNSystemUserTable::kSize));
    status = file.Flush();
    // Rereads the file so that UserCount and IsSingleUser of this object follow the change.
    return Failed(status) ? status : system.ReadInfo();
}

} // namespace

QString MNSystem::FileIn(const QString& bootPath)
{
    return RvosFindFile(RvosFindFile(bootPath, kUserFolder), kFileName.toString());
}

Status MNSystem::Install(const QString& bootPath)
{
    const QDir boot(bootPath);
    // An empty "User" folder is no installation yet, whatever left it there; one that holds anything is, and a new
    // system file would not know its users.
    const QString users = RvosFindFile(bootPath, kUserFolder);
    constexpr auto kAnything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    if (QFileInfo::exists(users) && !QDir(users).isEmpty(kAnything))
        return Status::Ok;
    // Clears away the empty folder, whose name the rename at the end needs.
    QDir().rmdir(users);

    // The "User" folder appears complete or not at all, since its presence marks an installation.
    const QString staging = boot.filePath(QString(kUserFolder) + ".new");
    QDir(staging).removeRecursively(); // what a start that was killed left
    if (!QDir().mkpath(boot.filePath(kFilesFolder)) || !QDir().mkpath(staging))
        return StatusFromErrno(errno);
    // The upper bound is exclusive and the lower is 1, so the id is never 0, the value of an
    // MNSystem that has read nothing.
    const quint32 id = QRandomGenerator::system()->bounded(1U, std::numeric_limits<quint32>::max());
    const Status status =
        RvosReplaceFile(QDir(staging).filePath(kFileName.toString()), QString(kNewSystemFile).arg(id).toUtf8());
    if (Failed(status))
        return status;
    // Both names lie in the boot folder, so this only renames and copies nothing.
    return QDir().rename(staging, boot.filePath(kUserFolder)) ? Status::Ok : Status::FileError;
}

// Starts over as a new object: the open state, what was read and this object's in-use mark all go.
void MNSystem::SetPath(const QString& systemFile)
{
    *this = {};
    // Made absolute so that a later change of the working directory does not lead to another
    // installation.
    mPath = QDir::cleanPath(QFileInfo(systemFile).absoluteFilePath());
}

QString MNSystem::GetUserSettingsPath() const
{
    return WithSeparator(QFileInfo(mPath).path());
}

QString MNSystem::BootPath() const
{
    // Goes up twice: /a/User/ravelin.def gives /a/User and then /a/.
    return WithSeparator(QFileInfo(QFileInfo(mPath).path()).path());
}

QString MNSystem::FilesPath() const
{
    return WithSeparator(RvosFindFile(BootPath(), kFilesFolder));
}

Status MNSystem::Open()
{
    const Status status = ReadInfo();
    // A failed Open also closes a system that was open before, though its in-use mark stays.
    mIsOpen = !Failed(status);
    return status;
}

Status MNSystem::ReadInfo()
{
    if (!QFileInfo(mPath).isFile())
        return Status::NotFound;
    MNSystemInitFile file(*this);
    if (Failed(file.ReadStatus()))
        return file.ReadStatus();

    file.SelectSection(kSystemSection);
    const std::optional<qint64> id = file.ReadLong(kIdKey);
    // Members are set only after this check, so a failed reread leaves the earlier values in
    // place.
    if (!id || !file.HasSection(kUsersSection))
        return Status::Damaged;
    const int count = file.ReadInt(kUserCountKey).value_or(kInvalidUserCount);
    mSystemId = static_cast<std::uint32_t>(*id);
    // A missing count or one outside 1 to 256 is reported as kInvalidUserCount but does not fail
    // the read.
    mUserCount = count >= 1 && count <= MNSystemUserTable::kSize ? count : kInvalidUserCount;
    mPhoneLabels = ReadPhoneLabels(file);
    return Status::Ok;
}

void MNSystem::Close()
{
    mInUse.reset();
    mIsOpen = false;
}

Status MNSystem::SetInUse(bool inUse)
{
    // The old mark goes first, so after a failure there is none.
    mInUse.reset();
    if (!inUse)
        return Status::Ok;
    auto lock = std::make_shared<InstallationLock>();
    const Status status =
        lock->Acquire(GetUserSettingsPath(), InstallationLockId::UserTable, LockMode::Shared, kLockTries);
    // Copies of this MNSystem share the lock object, which lives until the last of them lets go.
    if (!Failed(status))
        mInUse = std::move(lock);
    return status;
}

Status MNSystem::MakeNetworked()
{
    // The change itself does nothing; ChangeUsers raises the count to at least 2, and that is the
    // whole effect.
    return ChangeUsers(*this, [](const MNSystemUserTable&, MNInitFile&) { return Status::Ok; });
}

Status MNSystem::AddUser(const QString& name)
{
    if (!MNSystemUserTable::IsValidName(name))
        return Status::BadArgument;
    return ChangeUsers(*this, [&](const MNSystemUserTable& users, MNInitFile& file) {
        if (users.Find(name))
            return Status::Duplicate;
        for (int index = kPublicIndex + 1; index < MNSystemUserTable::kSize; ++index) {
            // Takes the lowest free index after Public: with keys 0, 1 and 3 the new user gets 2.
            // The key is tested and not the name, since an entry with an invalid name reads as
            // empty but still occupies its index.
            if (!file.HasKey(QString::number(index))) {
                file.WriteString(QString::number(index), name);
                return Status::Ok;
            }
        }
        return Status::ListFull;
    });
}

bool MNSystemUserTable::IsValidName(const QString& name)
{
    // The first character must be a letter or digit, which also rules out an empty name: ann_2
    // passes, -ann does not.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(R"([\p{L}\p{N}][\p{L}\p{N}_-]*)"));
    return name.size() <= kMaxUserName && form.match(name).hasMatch();
}

Status MNSystemUserTable::Transfer(const MNSystem& system)
{
    MNSystemInitFile file(system);
    if (Failed(file.ReadStatus()))
        return file.ReadStatus();
    if (!file.SelectSection(kUsersSection))
        return Status::Damaged;
    for (int index = 0; index < kSize; ++index) {
        // Shortened before the check, so a listed Christopher is known as Christop and not dropped
        // as too long.
        const QString name = file.ReadString(QString::number(index)).value_or(QString()).left(kMaxUserName);
        mNames[index] = IsValidName(name) ? name : QString();
    }
    return Status::Ok;
}

QString MNSystemUserTable::Name(int index) const
{
    return index >= 0 && index < kSize ? mNames[index] : QString();
}

std::optional<int> MNSystemUserTable::Find(const QString& name) const
{
    const auto found = std::ranges::find_if(mNames, [&](const QString& known) {
        // Free indexes are skipped, or an empty `name` would match the first of them.
        return !known.isEmpty() && RvosCompareNames(known, name, kMaxUserName) == 0;
    });
    return found == mNames.end() ? std::nullopt : std::optional(static_cast<int>(found - mNames.begin()));
}

int MNSystemUserTable::Count() const
{
    return static_cast<int>(kSize - std::ranges::count(mNames, QString()));
}
