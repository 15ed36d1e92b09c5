// Which filesystem a folder lies on, read from the kernel's mount table, and whether the byte-range locks taken
// through it reach every computer that uses it. A share whose locks stay on this computer cannot keep several
// writers of one database apart.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

struct MountPoint
{
    QString folder; ///< where it is mounted
    QString type;   ///< "ext4", "nfs4", "fuse.sshfs"
    QString source;
    QStringList options; ///< the filesystem's own, as "nolock" or "local_lock=all"

    /// False for a share whose locks other computers never see: FUSE other than of a local disk, NFS with
    /// `nolock` or a `local_lock` other than `none`, CIFS with `nobrl`.
    bool CarriesLocks() const;
};

/// One line of /proc/self/mountinfo; nothing for a line that is not one.
std::optional<MountPoint> RvosParseMountLine(QStringView line);

/// The mount that holds `path`, an absolute path without links, among the lines of a mount table.
std::optional<MountPoint> RvosMountOf(const QString& path, QStringView mountTable);

/// The mount of `folder` when that lies on a share that keeps its locks to this computer; nothing otherwise, and
/// nothing when the mount table cannot be read.
std::optional<MountPoint> RvosLocklessShareOf(const QString& folder);
