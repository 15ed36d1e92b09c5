/*
 * Supplies the texts about using, copying, renaming and deleting databases, through a table that
 * no other file can name, so that its construction alone can hand them on.
 */
#include "res/ids/Storage.h"

#include "res/Strings.h"

namespace {

// MNDatabase fills the first text with path and name, so the path /data/ and the name 7 give
// "Using database /data/7". LocklessShare takes two strings, the folder first and the share
// second.
const StringTable kStrings{
    {Str::UsingDatabase, "Using database %s"},
    {Str::CreatingDatabase, "Creating database %s"},
    {Str::CopyingDatabaseTo, "Copying the database to %s"},
    {Str::DeletingDatabase, "Deleting database %s"},
    {Str::DeleteDatabaseQuestion,
     "Are you sure you want to delete database %s?\n\nAll of its entries will be lost, and this cannot be undone."},
    {Str::NotAMemberOfDatabase, "You are not a member of database %s, and only its members may open it."},
    {Str::RenamingDatabase, "Renaming database %s"},
    {Str::OpensReadOnly, "Database %s is open read-only, so that it stays whole."},
    {Str::LocklessShare,
     "The folder %s lies on a share (%s) whose file locks never reach the other computers that use it, so people "
     "writing to it from two computers at once would damage the database.\n\nTo work in it, mount the share so that "
     "its locks reach the server (SMB or NFS version 4 with their defaults, not with nobrl, nolock or local_lock, and "
     "not through FUSE, as sshfs does), or keep the installation in a folder of one computer that everyone logs in "
     "to."},
};

} // namespace
