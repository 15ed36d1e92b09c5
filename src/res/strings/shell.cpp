/*
 * Provides the texts of the main window and of starting and leaving the program: startup errors,
 * questions before entries are changed or a database is closed, menu items and their help, the
 * status bar and alarms. Several questions are put together from pieces, so the pieces must agree
 * in spacing, case and number. Menu items that change with the state come as pairs, such as
 * ShowAddresses and HideAddresses, that keep the same access key. RebuildMayRepair quotes a menu
 * path and must follow any change to that menu.
 */
#include "res/ids/Shell.h"

#include "res/Strings.h"

namespace {

// AreYouSure takes a verb, a count and an ending, and then needs FromTheDatabase or QuestionMark
// to close it: DeleteVerb, 1 and OneEntryEnding give "Are you sure you want to Delete 1 entry",
// and 3 needs SeveralEntriesEnding. SaveEntriesBefore takes a lower-case phrase;
// RenamingOpenDatabase must have its own name filled in first. OpeningDatabase joins two texts
// with nothing between them, so any separator must be part of one. ViewListItem makes the first
// digit the access key: 2 gives "&2", but 10 would share the key of 1. The tab in items such as
// FindNameItem only displays the shortcut.
const StringTable kStrings{
    {Str::RunningProgramIsSilent,
     "Ravelin AddressBook is already running, but it does not answer.\nWait until it has finished what it is doing, "
     "or end it, and then start the program again."},

    {Str::IllegalUserName, "Illegal user name"},
    {Str::InvalidUserCount, "Invalid number of users.  Please reinstall."},
    {Str::NoSystemFile, "Cannot locate system file, please re-install."},
    {Str::OpeningDatabase, "Opening database %s%s"},
    {Str::Installing, "Creating the data folder"},
    {Str::LoggingIn, "Logging in"},
    {Str::RebuildMayRepair, "File > Rebuild Database can recover what is left of it."},

    {Str::NotAvailable, "Function not yet available."},
    {Str::AreYouSure, "Are you sure you want to %s %u entr%s"},
    {Str::OneEntryEnding, "y"},
    {Str::SeveralEntriesEnding, "ies"},
    {Str::FromTheDatabase, " from the database?"},
    {Str::QuestionMark, "?"},
    {Str::UnableToChangeEntries, "Unable to %s %u entry(s) - entry in use."},
    {Str::ModifyVerb, "Modify"},
    {Str::DeleteVerb, "Delete"},
    {Str::FinishVerb, "Finish"},
    {Str::MembershipRequired, "Database membership required."},
    {Str::CloseViewsFirst, "Please close all views before proceeding with operation."},
    {Str::NoteSelectedForMerge, "Note selected for mail merge."},
    {Str::CannotOpenView, "Not enough memory to open view.\nClose other views or applications and try again."},
    {Str::NoImportAsPublic,
     "You may not import entries into a Network Emulating database while logged in as user 'Public.'  Log in as "
     "yourself before importing entries (for instructions consult your Network User's Guide)."},
    {Str::SelectOnlyOneEntry, "Select only one entry."},
    {Str::SavingSettings, "Saving your settings"},
    {Str::ReadingEntry, "Reading the entry"},
    {Str::DuplicatingEntry, "Duplicating the entry"},

    {Str::SaveEntriesBefore, "At least one entry is being modified or added. Do you want to save before %s?"},
    {Str::ExitingApplication, "exiting application"},
    {Str::CreatingNewDatabase, "creating a new database"},
    {Str::OpeningNewDatabase, "opening a new database"},
    {Str::RenamingOpenDatabase, "renaming database %s"},
    {Str::DeletingOpenDatabase, "deleting database %s"},
    {Str::TranslatingDatabase, "translating database"},
    {Str::RebuildingDatabase, "rebuilding database"},
    {Str::SpeedingUpTextSearch, "speeding up text search"},
    {Str::LoseChanges, "Are you sure you want to lose your changes?"},

    {Str::ShowTimeOnList, "Show Time on &List"},
    {Str::HideTimeOnList, "Hide Time on &List"},
    {Str::ShowAddresses, "Show Add&resses"},
    {Str::HideAddresses, "Hide Add&resses"},
    {Str::FindNameItem, "&Find Name...\tCtrl+F"},
    {Str::FindDateItem, "&Find Date...\tCtrl+F"},
    {Str::FindOrganizationItem, "&Find Organization...\tCtrl+F"},
    {Str::FindZipCodeItem, "&Find Zip Code...\tCtrl+F"},
    {Str::LinkEntryItem, "&Link Entry..."},
    {Str::CancelLinkEntryItem, "Cancel &Link Entry"},
    {Str::ShowHelpBalloons, "Show Help &Balloons"},
    {Str::HideHelpBalloons, "Hide Help &Balloons"},
    {Str::CopyTextItem, "&Copy Text\tCtrl+C"},
    {Str::FindTextItem, "&Find Text...\tCtrl+F"},
    {Str::ViewListItem, "&%d %s"},

    {Str::ViewSystemMenuHelp, "Move, size or close this view"},
    {Str::FileMenuHelp, "Open, create and maintain databases; import, export and print entries"},
    {Str::EditMenuHelp, "Add, change, copy, link and delete entries"},
    {Str::ViewMenuHelp, "Open a list and choose how it is shown"},
    {Str::SearchMenuHelp, "Narrow the list down, or move to an entry"},
    {Str::ToolsMenuHelp, "Calendar, phone dialer, caller ID and mail merge"},
    {Str::SetupMenuHelp, "Change your preferences and the database's options"},
    {Str::WindowMenuHelp, "Arrange the views; show or hide the bars"},
    {Str::HelpMenuHelp, "Get help with Ravelin AddressBook"},
    {Str::CloseViewHelp, "Close this view"},

    {Str::StatusBarNotice, "Ravelin AddressBook"},
    {Str::EntrySelected, "%d Entry Selected"},
    {Str::EntriesSelected, "%d Entries Selected"},
    {Str::CaretLine, "Line: %d"},
    {Str::CaretColumn, "Char: %d"},
    {Str::InsertMode, "Ins"},
    {Str::OvertypeMode, "Ov"},
    {Str::ReadOnlyMode, "RO"},
    {Str::StatusBarName, "Status bar"},
    {Str::ViewButtonGroup, "View"},
    {Str::ActionsButtonGroup, "Actions"},

    {Str::AlarmAt, "Alarm at %s in database %s."},
    {Str::DisableFutureAlarms, "Are you sure you want to disable all future occurrences?"},
    {Str::UrgentMessageFrom, "Urgent Message from database "},
    {Str::AlarmFrom, "From:  %s"},
    {Str::AlarmFor, "For:  %s"},
    {Str::UpdatingAlarm, "Updating the alarm file"},

    {Str::ShowCreditsHint, "Show who worked on Ravelin AddressBook"},
    {Str::CloseThisWindowHint, "Close this window"},
    {Str::Version, "Version %s"},
};

} // namespace
