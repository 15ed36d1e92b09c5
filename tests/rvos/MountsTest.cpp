/*
 * Tests how the Linux mount table is read to tell whether locks on a folder reach other computers.
 * Single lines check the judgement by file system type and options, a small table checks which
 * mount holds a path, and the last test asks about a real folder of the running system.
 */
#include "rvos/Mounts.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds a line in the layout of /proc/self/mountinfo. The options before the dash belong to the
// mount, those after the source to the file system; the test options go into the latter, where nfs
// and cifs show their lock settings.
QString Line(const QString& folder, const QString& type, const QString& options)
{
    return QStringLiteral("36 25 0:45 / %1 rw,nosuid,relatime shared:7 - %2 server:/export %3")
        .arg(folder, type, options);
}

} // namespace

TEST(Mounts, SharesThatKeepTheirLocksToThemselvesAreKnownByTypeAndOptions)
{
    struct Case
    {
        const char* type;
        const char* options;
        bool carriesLocks;
    };
    // Network shares carry locks unless an option keeps them local: `nolock` or a `local_lock`
    // other than none for nfs, `nobrl` for cifs. FUSE types are taken as not carrying them, except
    // `fuseblk`, which sits on a local disk. `fusectl` shows that a type must not be judged by its
    // first letters alone.
    const Case cases[] = {
        {"ext4", "rw,errors=remount-ro", true},
        {"tmpfs", "rw,size=65536k", true},
        {"nfs4", "rw,vers=4.2,rsize=1048576,hard,proto=tcp,sec=sys,local_lock=none,addr=10.0.0.2", true},
        {"nfs", "rw,vers=3,hard,proto=tcp,mountproto=tcp,local_lock=none,addr=10.0.0.2", true},
        {"nfs", "rw,vers=3,hard,nolock,proto=tcp,local_lock=all,addr=10.0.0.2", false},
        {"nfs4", "rw,vers=4.1,hard,proto=tcp,local_lock=posix,addr=10.0.0.2", false},
        {"nfs4", "rw,vers=4.1,hard,proto=tcp,local_lock=flock,addr=10.0.0.2", false},
        {"cifs", "rw,vers=3.1.1,cache=strict,username=ann,uid=1000,forceuid,actimeo=1", true},
        {"smb3", "rw,vers=3.1.1,cache=strict,username=ann", true},
        {"cifs", "rw,vers=3.1.1,cache=strict,username=ann,nobrl,actimeo=1", false},
        {"fuse.sshfs", "rw,user_id=1000,group_id=1000", false},
        {"fuse.bindfs", "rw,user_id=0,group_id=0,default_permissions,allow_other", false},
        {"fuse", "rw,user_id=0,group_id=0", false},
        {"fuseblk", "rw,user_id=0,group_id=0,allow_other,blksize=4096", true}, // NTFS or exFAT of a local disk
        {"fusectl", "rw", true},
    };
    for (const Case& test : cases) {
        const std::optional<MountPoint> mount = RvosParseMountLine(Line("/srv/rvab", test.type, test.options));
        // The line must parse before the optional is dereferenced.
        ASSERT_TRUE(mount) << test.type;
        EXPECT_EQ(mount->CarriesLocks(), test.carriesLocks) << test.type << " " << test.options;
    }
}

TEST(Mounts, TheNearestAndLatestMountHoldsAPath)
{
    // The raw string keeps the backslash of \040, the table's octal escape for a space, so that
    // the parser has to decode it. The mount at /srv/rv is a bare prefix of /srv/rvab and must not
    // win, /media is mounted twice so that the later line counts, and the last line must be
    // skipped without spoiling the rest.
    const QString table = QStringLiteral(R"(
22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw,errors=remount-ro
40 22 0:50 / /srv rw,relatime shared:20 - nfs4 server:/srv rw,vers=4.2,local_lock=none
41 40 0:51 / /srv/rvab rw,relatime shared:21 - fuse.sshfs ann@server:/rvab rw,user_id=1000
42 22 0:52 / /mnt/my\040share rw,relatime - cifs //server/share rw,nobrl
43 22 0:53 / /srv/rv rw,relatime - fuse.sshfs x:/ rw
44 22 0:54 / /media rw - fuse.sshfs x:/ rw
45 22 0:55 / /media rw - ext4 /dev/sdb1 rw
not a mount line
)");
    struct Case
    {
        const char* path;
        const char* folder;
    };
    const Case cases[] = {
        {"/", "/"},
        {"/home/ann", "/"},
        {"/srv", "/srv"},
        {"/srv/other", "/srv"},
        {"/srv/rvab", "/srv/rvab"},
        {"/srv/rvab/files", "/srv/rvab"},
        {"/srv/rvabc", "/srv"}, // a name that merely begins like a mount point is not inside it
        {"/mnt/my share/files", "/mnt/my share"},
        {"/media/disk", "/media"},
    };
    for (const Case& test : cases) {
        const std::optional<MountPoint> mount = RvosMountOf(test.path, table);
        ASSERT_TRUE(mount) << test.path;
        EXPECT_EQ(mount->folder, test.folder) << test.path;
    }
    // These are the options after the dash; "relatime" from the mount's own options is absent.
    EXPECT_EQ(RvosMountOf("/mnt/my share", table)->options, (QStringList{"rw", "nobrl"}));
    EXPECT_EQ(RvosMountOf("/media/disk", table)->type, "ext4"); // mounted over the share
    // Neither a broken line nor one whose folder is not absolute can hold a path, so there is no
    // result at all.
    EXPECT_FALSE(RvosMountOf("/srv", u"garbage\n12 1 0:1 / relative rw - ext4 x rw"));
}

TEST(Mounts, AFolderOfThisComputerIsNoLocklessShare)
{
    const QTemporaryDir folder;
    EXPECT_FALSE(RvosLocklessShareOf(folder.path()));
    // A path that does not exist is no error here and is not reported as a share.
    EXPECT_FALSE(RvosLocklessShareOf(folder.path() + "/missing"));
}
