/*
 * Collects the texts for choosing, creating, copying, renaming, translating and rebuilding
 * databases, for the password prompt and for the state of the text index. Phrases such as
 * RemovingOldDatabase and RebuildFindingTables name a step in progress and have no full stop,
 * while results and errors are mostly full sentences. The report on a damaged database is put
 * together from several of the texts.
 */
#include "res/ids/Databases.h"

#include "res/Strings.h"

namespace {

// RebuildLosses takes the list of losses first and the name of the backup second. Its last
// sentence holds only if the backup was made from the database before the rebuilt one replaced it.
// LostEntriesAmong begins with a space because it continues LostEntries: 3, 120 and "Smith" give
// "3 of 120 entries could not be read. Among them: Smith." LostUnknownEntries serves when the
// total cannot be told, so it gives just the number saved. LostOptions mentions the password
// because it is lost together with the options. BackupNameIsSame states a rule: the backup and the
// rebuilt database need different names.
const StringTable kStrings{
    {Str::FileAlreadyExists, "File already exists."},
    {Str::DatabaseInUse, "Database is currently in use."},
    {Str::NoExtensionWanted, "Extensions are not required, please specify database name without the extension."},
    {Str::TranslationTargetExists,
     "You cannot translate into an existing database.\nPlease specify a new database name."},
    {Str::InvalidDatabaseName, "Database name is not valid, please select another database name."},
    {Str::OpenSelectedDatabaseHint, "Open selected database"},
    {Str::CreateDatabaseCaption, "Create New Database"},
    {Str::CopyDatabaseCaption, "Copy Database"},
    {Str::RenameDatabaseCaption, "Rename Database %s"},
    {Str::TranslateDatabaseCaption, "Translate 1.x Database"},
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

    {Str::BackupNameNeeded, "A backup name must be provided."},
    {Str::BackupNameIsSame, "Backup name cannot be same as rebuild name."},
    {Str::DatabaseRebuilt, "Database successfully rebuilt."},
    {Str::RebuildingNamedDatabase, "Rebuilding database %s"},
    {Str::RebuildFindingTables, "Looking for the tables"},
    {Str::RebuildCopyingEntries, "Reading the entries"},
    {Str::RebuildCopyingLists, "Reading the links, categories and settings"},
    {Str::RebuildIndexingText, "Indexing the text"},
    {Str::RebuildMakingBackup, "Making the backup"},
    {Str::RebuildReplacing, "Putting the rebuilt database in place"},
    {Str::RebuildLosses, "The database was damaged, and not all of it could be saved.\n\n%s\n\n"
                         "The backup %s is the database as it was."},
    {Str::LostEntries, "%d of %d entries could not be read."},
    {Str::LostEntriesAmong, " Among them: %s."},
    {Str::LostUnknownEntries, "%d entries were saved; there may have been more."},
    {Str::LostEndsOfNotes, "The ends of some long notes could not be read."},
    {Str::LostLinks, "Some links between entries could not be read."},
    {Str::LostCategories, "Some categories or assignees could not be read."},
    {Str::LostMembers, "Some members could not be read."},
    {Str::LostSettings, "Some field names, address formats or saved searches could not be read."},
    {Str::LostOptions, "The database options could not be read. Set them again, and the password if there was one."},

    {Str::CompletelyIndexed, "Database is completely indexed."},
    {Str::IndexStateUnknown, "Error occurred."},
    {Str::IndexingSuspended, "Indexing cannot be started or must be suspended because another user is searching or "
                             "indexing.  Indexing will resume as soon as possible."},
    {Str::IndexingResumed, "Indexing resumed"},
};

} // namespace
