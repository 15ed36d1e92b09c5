// The entry editor: its three windows, their pages, and what they say.
#pragma once

#include "res/Ids.h"

namespace Dlg {
inline constexpr DlgId AddressEditor{1206};
inline constexpr DlgId PhoneCallEditor{1212};
inline constexpr DlgId MultipleModify{1218};

inline constexpr DlgId AddressNotesPage{1250};
inline constexpr DlgId NotesPage{1251};
inline constexpr DlgId HomeAddressPage{1252};
inline constexpr DlgId WorkAddressPage{1253};
inline constexpr DlgId PhoneNumbersPage{1254};
inline constexpr DlgId AddressLinksPage{1255};
inline constexpr DlgId LinksPage{1256};
inline constexpr DlgId AddressCustomFieldsPage{1257};
inline constexpr DlgId CustomFieldsPage{1258};
inline constexpr DlgId PhoneCallsPage{1259};
inline constexpr DlgId MeetingsPage{1260};
inline constexpr DlgId TasksPage{1261};
inline constexpr DlgId ConflictsPage{1262};
inline constexpr DlgId EmailPage{1263};
inline constexpr DlgId AttachmentsPage{1264};
} // namespace Dlg

namespace Help {
inline constexpr HelpId ModifyAddress{130};
inline constexpr HelpId MultipleModify{135};
inline constexpr HelpId AlarmTime{822};
inline constexpr HelpId PhoneCallEditor{823};
} // namespace Help

namespace Str {
inline constexpr StrId AreYouSureToDelete{30};
inline constexpr StrId NetworkDatabaseRequired{47};
inline constexpr StrId NoteIsInPast{56};
inline constexpr StrId AddingEntryTitle{57};
inline constexpr StrId ExitTextField{106};
inline constexpr StrId TooManyAttachments{380};

inline constexpr StrId BalloonAddAnother{462};
inline constexpr StrId BalloonDialPhone{474};
inline constexpr StrId BalloonRecurring{487};
inline constexpr StrId BalloonAlarm{488};
inline constexpr StrId BalloonAdvanceNotice{489};
inline constexpr StrId BalloonSaveEntry{491};
inline constexpr StrId BalloonCategories{492};
inline constexpr StrId BalloonRights{493};
inline constexpr StrId BalloonAssignees{495};
inline constexpr StrId BalloonAttachDialCode{496};

inline constexpr StrId ThisEntryQuestion{33500};
inline constexpr StrId NoViewingRights{33501};
inline constexpr StrId ProductErrorCaption{33502};
inline constexpr StrId EntryTypeNotEditable{33503};
inline constexpr StrId OpeningEntry{33504};
inline constexpr StrId SavingEntry{33505};
inline constexpr StrId ChangingLinks{33506};
inline constexpr StrId DateWord{33507};
inline constexpr StrId AlarmTimeCaption{33508};
inline constexpr StrId BeginTimeCaption{33509};

inline constexpr StrId AddressEditorTitle{33510};
inline constexpr StrId CallEditorTitle{33511};
inline constexpr StrId ModifyAddressesTitle{33512};
inline constexpr StrId ModifyCallsTitle{33513};
inline constexpr StrId ModifyMixedTitle{33514};
inline constexpr StrId CreatedByTitle{33515};

inline constexpr StrId EditorUnchanged{33520};
inline constexpr StrId EditorChanged{33521};
inline constexpr StrId EntryIsShared{33522};
inline constexpr StrId EntryIsPrivate{33523};
inline constexpr StrId CallFromLabel{33524};
inline constexpr StrId CallToLabel{33525};
inline constexpr StrId UnspecifiedNotes{33526};
inline constexpr StrId DefaultSalutations{33527}; ///< separated by '|'
inline constexpr StrId NumberedEmailAddress{33528};

inline constexpr StrId TabNotes{33530};
inline constexpr StrId TabCustomFields{33531};
inline constexpr StrId TabLinkedEntries{33532};
inline constexpr StrId TabWorkAddress{33533};
inline constexpr StrId TabHomeAddress{33534};
inline constexpr StrId TabPhoneNumbers{33535};
inline constexpr StrId TabPhoneCalls{33536};
inline constexpr StrId TabAttachments{33537};
inline constexpr StrId TabEmailAddresses{33538};

inline constexpr StrId NotesLabelIdle{33540};
inline constexpr StrId NotesLabelFocused{33541};

inline constexpr StrId DialRowName{33545};
inline constexpr StrId DialCodeRowName{33546};
inline constexpr StrId ExtensionRowName{33547};
inline constexpr StrId NumberedPhoneRow{33548};
inline constexpr StrId UncaptionedPhoneRow{33549};
} // namespace Str

/// The controls of the three windows and of their pages. Rows count up from their first id.
namespace entry_editor {
enum : int {
    Date = 103,
    DateButton = 211,
    DateLabel = 250,
    Recurring = 320,
    Alarm = 321,
    Notice = 322,

    Assignees = 106,
    Categories = 107,
    MailTo = 108,
    Rights = 109,
    AssigneeText = 110,
    CategoryText = 111,
    MailToText = 112,
    RightsText = 113,

    Customize = 182,
    AddAnother = 323,
    Delete = 324,
    Finish = 327,
    CopyToClipboard = 328,
    Duplicate = 330,
    UpperPart = 114,
    PageArea = 318,
    Tabs = 400,

    Last = 120,
    First = 121,
    Initial = 122,
    Salutation = 123,
    Title = 124,
    Company = 125,
    Nickname = 126,
    FirstLabel = 216,
    LastLabel = 217,
    SalutationLabel = 218,
    TitleLabel = 219,
    CompanyLabel = 220,
    NicknameLabel = 340,
    InitialLabel = 341,

    DirectionUnchanged = 119,
    Time = 200,
    Purge = 207,
    TimeButton = 214,
    CallStatus = 284,
    Length = 285,
    Incoming = 290,
    Outgoing = 291,
    TimerOn = 292,
    TimerOff = 293,
    Party = 297,
    Number = 298,
    LengthLabel = 342,
    PartyLabel = 346,
    NumberLabel = 347,
    TimerLabel = 348,
    TimerIndicator = 450,

    ElapsedTimeInput = 204,
    TimingButton = 256,

    KeypadDial = 253,
    KeypadNumber = 262,
    FirstKeypadKey = 264,

    Notes = 102,
    NotesLabel = 215,
    FirstCustomLabel = 410,
    FirstCustomField = 430,

    FirstHomeField = 130, ///< see PostalField
    FirstWorkField = 140,
    StreetLabel = 221,
    CityLabel = 222,
    ZipLabel = 223,
    StateLabel = 224,
    CountryLabel = 225,
    AddressHeading = 999,

    PhoneNumberLabel = 226,
    FirstPhoneNumber = 150,
    FirstPhoneDescription = 156,
    FirstExtension = 162,
    FirstDialButton = 168,
    FirstDialCodeButton = 174,

    FirstEmailAddress = 190,
    FirstEmailDescription = 194,

    LinkList = 401,
    AttachmentList = 464,
};

/// The edits of an address page, counted from its first.
struct PostalField
{
    static constexpr int kCity = 3, kState = 4, kZip = 5, kCountry = 6, kCount = 7;
};
} // namespace entry_editor
