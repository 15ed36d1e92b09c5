#include "res/ids/Storage.h"

#include "res/Strings.h"

namespace {

const StringTable kStrings{
    {Str::UsingDatabase, "Using database %s"},
    {Str::CreatingDatabase, "Creating database %s"},
    {Str::CopyingDatabaseTo, "Copying the database to %s"},
    {Str::DeletingDatabase, "Deleting database %s"},
    {Str::DeleteDatabaseQuestion,
     "Are you sure you want to delete database %s?\n\nAll of its entries will be lost, and this cannot be undone."},
    {Str::NotAMemberOfDatabase, "You are not a member of database %s, and only its members may open it."},
};

} // namespace
