/*
 * Holds the texts of the windows in which addresses and phone calls are added and changed: titles,
 * tabs, balloons, questions and the names of phone rows. Some are pieces to be joined or filled
 * in, so their spaces and the order of their placeholders matter. OpeningEntry, SavingEntry and
 * ChangingLinks are named like steps but hold complete sentences that report a failure.
 */
#include "res/Strings.h"
#include "res/ids/EntryEditor.h"

namespace {

// AreYouSureToDelete ends with a space so that a name or ThisEntryQuestion can follow: "Are you
// sure you want to delete this entry?" DefaultSalutations is a list split at the bars, here four
// items, so an item cannot contain a bar. NumberedPhoneRow tells apart rows with the same caption,
// as in "Fax, row 2"; UncaptionedPhoneRow needs just the number, as in "Phone number 3".
// NotesLabelIdle and NotesLabelFocused keep the same access key, T, so it does not change with the
// focus.
const StringTable kStrings{
    {Str::AreYouSureToDelete, "Are you sure you want to delete "},
    {Str::NetworkDatabaseRequired, "Network database required."},
    {Str::NoteIsInPast, "Please note that %s is in past."},
    {Str::AddingEntryTitle, "Adding %s"},
    {Str::ExitTextField, "Exit Text Field?"},
    {Str::TooManyAttachments, "There are too many attachments."},

    {Str::BalloonAddAnother, "Add another entry of same type"},
    {Str::BalloonDialPhone, "Dial the phone"},
    {Str::BalloonRecurring, "Create recurring entry"},
    {Str::BalloonAlarm, "Set pop-up alarm for this entry"},
    {Str::BalloonAdvanceNotice, "Set advance notice for this entry"},
    {Str::BalloonSaveEntry, "Save this entry and close the window"},
    {Str::BalloonCategories, "File this entry under one or more categories"},
    {Str::BalloonRights, "Select who can view or modify this entry"},
    {Str::BalloonAssignees, "Assign this entry to someone else"},
    {Str::BalloonAttachDialCode, "Attach a dial code to this phone number"},

    {Str::ThisEntryQuestion, "this entry?"},
    {Str::NoViewingRights, "No Viewing Rights."},
    {Str::ProductErrorCaption, "Ravelin AddressBook Error"},
    {Str::EntryTypeNotEditable, "Only addresses and phone calls can be modified."},
    {Str::OpeningEntry, "The entry could not be opened."},
    {Str::SavingEntry, "The entry could not be saved."},
    {Str::ChangingLinks, "A link of the entry could not be changed."},
    {Str::DateWord, "date"},
    {Str::AlarmTimeCaption, "Alarm Time"},
    {Str::BeginTimeCaption, "Begin Time"},

    {Str::AddressEditorTitle, "Individual Address"},
    {Str::CallEditorTitle, "Phone Call"},
    {Str::ModifyAddressesTitle, "Modify Individual Addresses"},
    {Str::ModifyCallsTitle, "Modify Phone Calls"},
    {Str::ModifyMixedTitle, "Modify Multiple Entries"},
    {Str::CreatedByTitle, "Created By %s"},

    {Str::EditorUnchanged, "Unchanged"},
    {Str::EditorChanged, "Changed"},
    {Str::EntryIsShared, "Shared"},
    {Str::EntryIsPrivate, "Private"},
    {Str::CallFromLabel, "Fr&om"},
    {Str::CallToLabel, "T&o"},
    {Str::UnspecifiedNotes, "Unspecified."},
    {Str::DefaultSalutations, "Mr.|Ms.|Mrs.|Dr."},
    {Str::NumberedEmailAddress, "Address %d"},

    {Str::TabNotes, "&Notes"},
    {Str::TabCustomFields, "Custom Fields"},
    {Str::TabLinkedEntries, "Linked Entries"},
    {Str::TabWorkAddress, "&Work Address"},
    {Str::TabHomeAddress, "Home Address"},
    {Str::TabPhoneNumbers, "Phone Numbers"},
    {Str::TabPhoneCalls, "Phone Calls"},
    {Str::TabAttachments, "Attachments"},
    {Str::TabEmailAddresses, "Email Addresses"},

    {Str::NotesLabelIdle, "&Text"},
    {Str::NotesLabelFocused, "&Text Menu"},

    {Str::DialRowName, "Dial %s"},
    {Str::DialCodeRowName, "Dial code of %s"},
    {Str::ExtensionRowName, "Extension of %s"},
    {Str::NumberedPhoneRow, "%s, row %d"},
    {Str::UncaptionedPhoneRow, "Phone number %d"},
};

} // namespace
