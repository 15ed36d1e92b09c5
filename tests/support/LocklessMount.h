// Mounts of a folder whose locks stay on this computer, as another computer sees an installation on a share that
// keeps its locks to itself. Databases of an installation that is reached through one open read-only.
//
//     LocklessMount share;
//     if (!LocklessMount::IsPossible())
//         GTEST_SKIP() << LocklessMount::kWhyNot;
//     const QString bootPath = share.Mount(installation.BootPath());
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

class LocklessMount
{
public:
    static constexpr auto kWhyNot = "mounting with bindfs needs root and FUSE";

    LocklessMount() = default;
    LocklessMount(const LocklessMount&) = delete;
    LocklessMount& operator=(const LocklessMount&) = delete;
    ~LocklessMount()
    {
        for (const QString& mount : mMounts)
            QProcess::execute("umount", {"--lazy", mount}); // even while a test that failed early still uses it
    }

    static bool IsPossible()
    {
        return geteuid() == 0 && QFile::exists("/dev/fuse") && !QStandardPaths::findExecutable("bindfs").isEmpty();
    }

    /// Another path to `folder`; it ends in a separator.
    QString Mount(const QString& folder)
    {
        const QString mount = QDir(mParent.path()).filePath(QString::number(mMounts.size()));
        EXPECT_TRUE(QDir().mkpath(mount));
        EXPECT_EQ(QProcess::execute("bindfs", {folder, mount}), 0);
        mMounts.append(mount);
        return mount + u'/';
    }

private:
    QTemporaryDir mParent;
    QStringList mMounts;
};
