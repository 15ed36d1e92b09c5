/*
 * Provides the texts that many parts of the program can share: the product name, a general error
 * frame, one sentence for each kind of failure, and the labels of the help window. The Status
 * texts are complete sentences, so they can stand alone or fill a slot in a longer message.
 */
#include "res/ids/Common.h"

#include "res/Strings.h"

namespace {

const StringTable kStrings{
    {Str::ProductName, "Ravelin AddressBook"},
    {Str::RecordLocked,
     "Another user's activity is preventing you from performing this action.  Please try again later."},

    {Str::ErrorAtSource, "%s\n\nError %d in %s, line %d."},
    {Str::ConsistencyCheckFailed, "An internal check failed. Save your work and restart the program."},

    {Str::StatusFailed, "The operation failed."},
    {Str::StatusNotFound, "The file, its folder or the record could not be found."},
    {Str::StatusInUse, "The file is in use by another user or program."},
    {Str::StatusFileExists, "The file already exists."},
    {Str::StatusEndOfFile, "The file ends sooner than it should."},
    {Str::StatusOutOfMemory, "There is not enough memory."},
    {Str::StatusNoDatabase, "No database is open."},
    {Str::StatusBadArgument, "A value is not valid."},
    {Str::StatusNotReady, "That cannot be done just now."},
    {Str::StatusOutOfRange, "A value is outside the range that is allowed."},
    {Str::StatusOpenRefused, "You are not allowed to open this database."},
    {Str::StatusLoginAbandoned, "The password was not confirmed."},
    {Str::StatusFull, "There is no room for another item."},
    {Str::StatusTooLong, "The text is too long."},
    {Str::StatusCancelled, "The operation was cancelled."},
    {Str::StatusFileError, "The file could not be read or written."},
    {Str::StatusNoRights, "You do not have the right to do that."},
    {Str::StatusReadOnly, "The file or its folder is read-only, or you do not have permission to use it."},
    {Str::StatusDiskFull, "The disk is full."},
    {Str::StatusDamaged, "The file is damaged, or it is not a Ravelin AddressBook file."},
    {Str::StatusNewerVersion, "The file was written by a newer version of Ravelin AddressBook."},
    {Str::StatusDuplicate, "That name is already in use."},

    {Str::HelpTitle, "Ravelin AddressBook Help"},
    {Str::HelpContentsTab, "&Contents"},
    {Str::HelpSearchTab, "&Search"},
    {Str::HelpKeyword, "&Keyword:"},
    {Str::HelpBack, "&Back"},
    {Str::HelpTopics, "Topics"},
    {Str::HelpPageText, "Help page"},
};

} // namespace
