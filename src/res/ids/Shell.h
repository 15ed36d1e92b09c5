// Texts and help contexts of the main window, the start-up and the alarms.
#pragma once

#include "res/Ids.h"

namespace Str {

// Starting while the program runs already
inline constexpr StrId RunningProgramIsSilent{32543};

// Logging in and opening databases
inline constexpr StrId IllegalUserName{5};
inline constexpr StrId InvalidUserCount{6};
inline constexpr StrId NoSystemFile{19};
inline constexpr StrId OpeningDatabase{32500};
inline constexpr StrId Installing{32540};
inline constexpr StrId LoggingIn{32541};
inline constexpr StrId RebuildMayRepair{32542};

// Questions and messages of the frame
inline constexpr StrId NotAvailable{18};
inline constexpr StrId AreYouSure{75};
inline constexpr StrId OneEntryEnding{32501};
inline constexpr StrId SeveralEntriesEnding{32502};
inline constexpr StrId FromTheDatabase{32503};
inline constexpr StrId QuestionMark{32504};
// The numbers below 1000 in Str are spread over several headers: 76 is here, 77 in Timing.h and 78
// in WhoCat.h. Look through all id headers before giving out a number, since the compiler accepts
// two constants with the same value.
inline constexpr StrId UnableToChangeEntries{76};
inline constexpr StrId ModifyVerb{32505};
inline constexpr StrId DeleteVerb{32506};
inline constexpr StrId FinishVerb{32507};
inline constexpr StrId MembershipRequired{131};
inline constexpr StrId CloseViewsFirst{135};
inline constexpr StrId NoteSelectedForMerge{159};
inline constexpr StrId CannotOpenView{185};
inline constexpr StrId NoImportAsPublic{198};
inline constexpr StrId SelectOnlyOneEntry{245};
inline constexpr StrId SavingSettings{32508};
inline constexpr StrId ReadingEntry{32509};
inline constexpr StrId DuplicatingEntry{32510};

// Saving open entries before an operation
inline constexpr StrId SaveEntriesBefore{244};
// The eight operations take 251 to 258 without a gap and LoseChanges follows at 259, so a ninth
// operation needs a number from elsewhere.
inline constexpr StrId ExitingApplication{251};
inline constexpr StrId CreatingNewDatabase{252};
inline constexpr StrId OpeningNewDatabase{253};
inline constexpr StrId RenamingOpenDatabase{254};
inline constexpr StrId DeletingOpenDatabase{255};
inline constexpr StrId TranslatingDatabase{256};
inline constexpr StrId RebuildingDatabase{257};
inline constexpr StrId SpeedingUpTextSearch{258};
inline constexpr StrId LoseChanges{259};

// Menu items whose text changes
inline constexpr StrId ShowTimeOnList{64};
// kViewItems in shell.cpp creates this item with the Show wording, so the Hide wording has to be
// set at run time.
inline constexpr StrId HideTimeOnList{65};
inline constexpr StrId ShowAddresses{66};
inline constexpr StrId HideAddresses{67};
// The main menu holds a single item for these four wordings, Cmd::Find, created as "Find Name".
// The other three have no item of their own there.
inline constexpr StrId FindNameItem{81};
inline constexpr StrId FindDateItem{82};
inline constexpr StrId FindOrganizationItem{83};
inline constexpr StrId FindZipCodeItem{84};
inline constexpr StrId LinkEntryItem{189};
inline constexpr StrId CancelLinkEntryItem{190};
inline constexpr StrId ShowHelpBalloons{195};
// The balloon item starts the other way round from the time item: kMain creates it with the Hide
// wording, so it needs ShowHelpBalloons when the balloons start switched off.
inline constexpr StrId HideHelpBalloons{196};
inline constexpr StrId CopyTextItem{32512};
inline constexpr StrId FindTextItem{32513};
inline constexpr StrId ViewListItem{32514};

// The status-line texts of the menus themselves
inline constexpr StrId ViewSystemMenuHelp{901};
// From here to 909 the numbers follow the order of the menus in kMain: File, the first, has 902
// and Help, the eighth, has 909. A menu inserted between them breaks this match.
inline constexpr StrId FileMenuHelp{902};
inline constexpr StrId EditMenuHelp{903};
inline constexpr StrId ViewMenuHelp{904};
inline constexpr StrId SearchMenuHelp{905};
inline constexpr StrId ToolsMenuHelp{906};
inline constexpr StrId SetupMenuHelp{907};
inline constexpr StrId WindowMenuHelp{908};
inline constexpr StrId HelpMenuHelp{909};
inline constexpr StrId CloseViewHelp{910};

// The bars
inline constexpr StrId StatusBarNotice{128};
inline constexpr StrId EntrySelected{32520};
inline constexpr StrId EntriesSelected{32521};
inline constexpr StrId CaretLine{32522};
inline constexpr StrId CaretColumn{32523};
inline constexpr StrId InsertMode{32524};
inline constexpr StrId OvertypeMode{32525};
inline constexpr StrId ReadOnlyMode{32526};
inline constexpr StrId StatusBarName{32527};
inline constexpr StrId ViewButtonGroup{32528};
inline constexpr StrId ActionsButtonGroup{32529};

// Alarms
inline constexpr StrId AlarmAt{103};
inline constexpr StrId DisableFutureAlarms{104};
inline constexpr StrId UrgentMessageFrom{147};
inline constexpr StrId AlarmFrom{32530};
inline constexpr StrId AlarmFor{32531};
inline constexpr StrId UpdatingAlarm{32532};

// The about box
inline constexpr StrId ShowCreditsHint{465};
inline constexpr StrId CloseThisWindowHint{506};
inline constexpr StrId Version{32550};

} // namespace Str

namespace Help {
inline constexpr HelpId About{155};
inline constexpr HelpId Credits{160};
inline constexpr HelpId Alarm{175};
// The topic at place n has 949 + n, so the third is 952 and the last 956. Keep 951 to 956 free of
// other help contexts.
inline constexpr HelpId FirstTopic{950}; // seven in a row, one for each of Cmd::HelpTopic1 to 7
} // namespace Help

namespace Dlg {
inline constexpr DlgId Alarm{1802};
inline constexpr DlgId ViewChooser{2102};
inline constexpr DlgId About{2104};
inline constexpr DlgId Credits{2110};
} // namespace Dlg

namespace Menu {
inline constexpr MenuId Main{999};
// 32500 and 32501 are also text numbers in Str, so a bare number does not tell a menu from a text.
inline constexpr MenuId ViewItems{32500};
inline constexpr MenuId TextItems{32501};
inline constexpr MenuId AddEntry{8230};
} // namespace Menu

namespace alarm_box {
// Control ids count within one dialog only: 101 is AlarmLine here and Version in about_box. They
// are plain ints, so the compiler does not object when an id of the wrong dialog is passed.
enum : int {
    AlarmLine = 101,
    Person = 102,
    Message = 103,
    Disable = 104,
    DisableFrame = 106,
    Clear = 107,
    Snooze = 108,
    AnswerFrame = 109
};
} // namespace alarm_box

namespace about_box {
enum : int { Version = 101, Credits = 120 };
} // namespace about_box

namespace credits_box {
enum : int { Title = 119, Rights = 120, Maker = 121 };
} // namespace credits_box

namespace view_chooser {
enum : int { AddressBook = 106, PhoneCalls = 110, Exit = 113 };
} // namespace view_chooser
