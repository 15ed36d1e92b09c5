#include "rvos/Mounts.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Fields before the separator: id, parent, device, root, mount point, options, then optional tags.
constexpr int kMountPointField = 4;
constexpr int kFieldsBeforeTags = 6;
constexpr QStringView kSeparator = u"-";

// The kernel writes a space, a tab, a line break and a backslash in a path as three octal digits after a backslash.
QString Unescaped(QStringView field)
{
    constexpr int kOctal = 8;
    constexpr qsizetype kEscapeLength = 4;
    QString text;
    text.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == u'\\' && i + kEscapeLength <= field.size()) {
            bool isCode = false;
            const int code = field.mid(i + 1, kEscapeLength - 1).toInt(&isCode, kOctal);
            if (isCode) {
                text += QChar(code);
                i += kEscapeLength - 1;
                continue;
            }
        }
        text += field[i];
    }
    return text;
}

bool HasOption(const MountPoint& mount, QStringView option)
{
    return mount.options.contains(option);
}

std::optional<QString> OptionValue(const MountPoint& mount, QStringView key)
{
    for (const QString& option : mount.options) {
        if (option.size() > key.size() && option.startsWith(key) && option[key.size()] == u'=')
            return option.mid(key.size() + 1);
    }
    return std::nullopt;
}

bool Holds(const QString& folder, const QString& path)
{
    return folder == u"/" || path == folder || (path.startsWith(folder) && path[folder.size()] == u'/');
}

} // namespace

bool MountPoint::CarriesLocks() const
{
    // A FUSE filesystem of a local disk (NTFS, exFAT) shows as "fuseblk": its users all sit at this computer.
    if (type == u"fuse" || type.startsWith(u"fuse."))
        return false;
    if (type == u"nfs" || type == u"nfs4") {
        const std::optional<QString> localLock = OptionValue(*this, u"local_lock");
        return !HasOption(*this, u"nolock") && (!localLock || *localLock == u"none");
    }
    if (type == u"cifs" || type == u"smb3")
        return !HasOption(*this, u"nobrl");
    return true;
}

std::optional<MountPoint> RvosParseMountLine(QStringView line)
{
    const QList<QStringView> fields = line.trimmed().split(u' ', Qt::SkipEmptyParts);
    const qsizetype separator = fields.indexOf(kSeparator, kFieldsBeforeTags);
    if (separator < 0 || fields.size() < separator + 3 || !fields[kMountPointField].startsWith(u'/'))
        return std::nullopt;
    MountPoint mount;
    mount.folder = Unescaped(fields[kMountPointField]);
    mount.type = Unescaped(fields[separator + 1]);
    mount.source = Unescaped(fields[separator + 2]);
    if (fields.size() > separator + 3)
        mount.options = fields[separator + 3].toString().split(u',', Qt::SkipEmptyParts);
    return mount;
}

std::optional<MountPoint> RvosMountOf(const QString& path, QStringView mountTable)
{
    // The mount nearest to the path holds it; of two at one place, the later hides the earlier.
    std::optional<MountPoint> found;
    for (const QStringView line : mountTable.split(u'\n', Qt::SkipEmptyParts)) {
        std::optional<MountPoint> mount = RvosParseMountLine(line);
        if (mount && Holds(mount->folder, path) && (!found || mount->folder.size() >= found->folder.size()))
            found = std::move(mount);
    }
    return found;
}

std::optional<MountPoint> RvosLocklessShareOf(const QString& folder)
{
    const QString path = QFileInfo(folder).canonicalFilePath();
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (path.isEmpty() || !table.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The kernel gives the table in pieces, so it is read to its end rather than by its size, which shows as 0.
    const QString text = QString::fromUtf8(table.readAll());
    std::optional<MountPoint> mount = RvosMountOf(path, text);
    return mount && !mount->CarriesLocks() ? mount : std::nullopt;
}
