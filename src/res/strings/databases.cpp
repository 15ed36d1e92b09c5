#include "res/ids/Databases.h"

#include "res/Strings.h"

namespace {

const StringTable kStrings{
    {Str::FileAlreadyExists, "File already exists."},
    {Str::DatabaseInUse, "Database is currently in use."},
    {Str::NoExtensionWanted, "Extensions are not required, please specify database name without the extension."},
    {Str::InvalidDatabaseName, "Database name is not valid, please select another database name."},
    {Str::OpenSelectedDatabaseHint, "Open selected database"},
    {Str::CreateDatabaseCaption, "Create New Database"},
    {Str::CopyDatabaseCaption, "Copy Database"},
    {Str::RenameDatabaseCaption, "Rename Database %s"},
    {Str::RebuildDatabaseCaption, "Rebuild Database"},
    {Str::NewDatabaseNameLabel, "&New Database Name"},
    {Str::SelectOrCreateCaption, "Select or Create New Database"},
    {Str::RememberingDatabase, "Remembering the database that you used last"},
    {Str::RemovingOldDatabase, "Removing the files of database %s"},
    {Str::OpeningFolder, "Opening folder %s"},
    {Str::DatabasesPlace, "Databases"},
    {Str::HomePlace, "Home"},
    {Str::RootPlace, "File System"},

    {Str::PasswordEnteredHint, "Proper password entered"},
    {Str::ExitProgramHint, "Exit Ravelin AddressBook"},
    {Str::InvalidPassword, "Invalid Password."},
    {Str::InvalidPasswordCaption, "Ravelin AddressBook Error"},
};

} // namespace
