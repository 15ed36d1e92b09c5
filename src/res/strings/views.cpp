// The texts of the list windows.
#include "res/ids/Views.h"

#include "res/Strings.h"

namespace {

// Two captions are put together from other rows, and the order of their strings matters: "Address
// List" and "Zip Code" give "Address List - by Zip Code", and "Phone Log" and "All" give "Phone
// Log - All Calls". The word Calls is already in the caption, so the direction words leave it out.
// In the menu items the ampersand marks the access key, E in Name and U in Due. O marks both
// Organization and Outgoing, which is unambiguous only while the two are in different menus. The
// sort words and headings repeat some of these names without an ampersand, so each can be reworded
// alone.
const StringTable kStrings{
    {Str::AddressListTitle, "Address List"},
    {Str::PhoneLogTitle, "Phone Log"},
    {Str::GlobalListTitle, "Global List"},
    {Str::SortedByCaption, "%s - by %s"},
    {Str::SortWordName, "Name"},
    {Str::SortWordOrganization, "Organization"},
    {Str::SortWordZipCode, "Zip Code"},
    {Str::SortWordFollowUp, "Follow Up Date"},
    {Str::CallsCaption, "%s - %s Calls"},
    {Str::IncomingWord, "Incoming"},
    {Str::OutgoingWord, "Outgoing"},
    {Str::AllCallsWord, "All"},
    {Str::ZoomViewClose, "Close"},

    {Str::SortByNameItem, "sort by Nam&e"},
    {Str::SortByOrganizationItem, "sort by &Organization"},
    {Str::SortByZipCodeItem, "sort by &Zip Code"},
    {Str::SortByDateDueItem, "sort by Date D&ue"},
    {Str::SaveSettingsItem, "Sa&ve Settings..."},
    {Str::IncomingCallsItem, "In&coming Calls"},
    {Str::OutgoingCallsItem, "&Outgoing Calls"},
    {Str::AllCallsItem, "A&ll Calls"},

    {Str::EntryInUseReadOnly, "Entry in use or being indexed. Press Enter to view in Read-Only mode."},
    {Str::BalloonRepositionDate, "Reposition to another date"},
    {Str::BalloonRepositionName, "Reposition to name beginning with letters you type"},
    {Str::BalloonSaveNote, "Save the text and go on editing"},
    {Str::BalloonDiscardNote, "Stop editing the text"},
    {Str::DisplayButtonGroup, "Display"},
    {Str::SearchButtonGroup, "Search"},
    {Str::EntryListName, "Entries"},

    {Str::HeadingName, "Name"},
    {Str::HeadingPhone, "Phone"},
    {Str::HeadingFollowUp, "Follow Up"},
    {Str::HeadingOnList, "On List"},
    {Str::HeadingDate, "Date"},
    {Str::HeadingAdvanceNotice, "Advance Notice"},
    {Str::HeadingAlarmTime, "Alarm Time"},
    {Str::HeadingWho, "Who"},
    {Str::HeadingCategory, "Category"},
    {Str::HeadingText, "Text"},
    {Str::HeadingTime, "Time"},
    {Str::HeadingType, "Type"},
    {Str::HeadingModifiedOn, "Modified On"},
    {Str::HeadingDateCreated, "Date Created"},
    {Str::HeadingOwner, "Owner"},
    {Str::HeadingDuration, "Duration"},
    {Str::HeadingStatus, "Status"},
    {Str::HeadingAmount, "Amount"},

    {Str::RowNoViewingRights, "No Viewing Rights."},
    {Str::RowNone, "None"},
};

} // namespace
