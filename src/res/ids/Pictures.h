// Names of the pictures in res/pictures/. A file is found by its kind's folder and the number its name begins with.
#pragma once

#include "res/Ids.h"

namespace Bmp {

// Dialog buttons, 16 x 16. The button draws its own caption.
inline constexpr BmpId Ok{2800};
inline constexpr BmpId Cancel{2810};
inline constexpr BmpId Help{2820};
inline constexpr BmpId Exit{2830};
inline constexpr BmpId Credits{2840};
inline constexpr BmpId Clear{2860};
inline constexpr BmpId SaveSettings{2880};
inline constexpr BmpId Print{2890};
inline constexpr BmpId Preview{2900};
inline constexpr BmpId PrintSetup{2910};
inline constexpr BmpId PaperHelp{2920};
inline constexpr BmpId Add{2940};
inline constexpr BmpId Delete{2950};
inline constexpr BmpId Modify{2960};
inline constexpr BmpId Dial{2970};
inline constexpr BmpId DialCode{2975};
inline constexpr BmpId Redial{2980};
inline constexpr BmpId LogCall{2990};
inline constexpr BmpId Assignees{3010};
inline constexpr BmpId MailTo{3020};
inline constexpr BmpId Categories{3030};
inline constexpr BmpId Rights{3040};
inline constexpr BmpId Yes{3250};
inline constexpr BmpId No{3260};
inline constexpr BmpId Close{3270};

// Small buttons and marks, 16 x 16.
inline constexpr BmpId SaveNote{484};
inline constexpr BmpId DiscardNote{485};
inline constexpr BmpId PreviousMonth{942}; // double arrow
inline constexpr BmpId Previous{943};      // a week back, or earlier times
inline constexpr BmpId Today{944};
inline constexpr BmpId Next{945};      // a week on, or later times
inline constexpr BmpId NextMonth{946}; // double arrow
inline constexpr BmpId NewMail{2590};  // in the status bar
inline constexpr BmpId Clock{2596};    // opens the time picker
inline constexpr BmpId EditorMenu{2603};
inline constexpr BmpId CallTimerLit{4000}; // alternates with CallTimer while a call is timed
inline constexpr BmpId CallTimer{4010};

// Flags of a list row, which also serve as button faces, 14 x 14.
inline constexpr BmpId Calendar{2595}; // a dated entry; opens the date picker
inline constexpr BmpId Alarm{2597};
inline constexpr BmpId AdvanceNotice{2598};
inline constexpr BmpId Recurring{2599};
inline constexpr BmpId RecurringSchedule{2600};
inline constexpr BmpId Done{2601};

// The main button bar, 18 x 18.
inline constexpr BmpId Copy{901};
inline constexpr BmpId AddressBook{908};
inline constexpr BmpId AddEntry{916};
inline constexpr BmpId FinishEntry{917};
inline constexpr BmpId DeleteEntry{918};
inline constexpr BmpId ModifyEntry{919};
inline constexpr BmpId PrintReport{921};
inline constexpr BmpId DialPhone{922};
inline constexpr BmpId Import{926};
inline constexpr BmpId Export{927};
inline constexpr BmpId ExitProgram{928};
inline constexpr BmpId DuplicateEntry{929};
inline constexpr BmpId LastSearch{932};
inline constexpr BmpId ShowCalendar{934};
inline constexpr BmpId MailMerge{935};
inline constexpr BmpId PhoneLog{965};
inline constexpr BmpId LinkEntry{968};
inline constexpr BmpId PrintEnvelopes{971};
inline constexpr BmpId PrintLabels{972};

// Search buttons, 18 x 18.
inline constexpr BmpId SearchAssignees{912};
inline constexpr BmpId SearchCategories{913};
inline constexpr BmpId SearchWords{914};
inline constexpr BmpId ClearSearch{915};
inline constexpr BmpId CustomSearch{920};
inline constexpr BmpId SearchType{923};
inline constexpr BmpId SearchPriority{924};
inline constexpr BmpId Find{933}; // positions the list at a name or a date
inline constexpr BmpId SearchCallStatus{969};
inline constexpr BmpId SearchExpenseType{970};

// Display buttons of the lists, 18 x 18.
inline constexpr BmpId ShrinkEntries{939};
inline constexpr BmpId GrowEntries{940};
inline constexpr BmpId Zoom{941}; // 16 x 16, for it is also the notes editor's corner button
inline constexpr BmpId SortByName{950};
inline constexpr BmpId SortByOrganization{951};
inline constexpr BmpId SortByZip{952};
inline constexpr BmpId SortByDate{953};
inline constexpr BmpId IncomingCalls{957};
inline constexpr BmpId OutgoingCalls{958};
inline constexpr BmpId AllCalls{962};

// The dialer's keys, 24 x 24, each with its digit and letters.
inline constexpr BmpId Key0{3100};
inline constexpr BmpId Key1{3110};
inline constexpr BmpId Key2{3120};
inline constexpr BmpId Key3{3130};
inline constexpr BmpId Key4{3140};
inline constexpr BmpId Key5{3150};
inline constexpr BmpId Key6{3160};
inline constexpr BmpId Key7{3170};
inline constexpr BmpId Key8{3180};
inline constexpr BmpId Key9{3190};
inline constexpr BmpId KeyStar{3200};
inline constexpr BmpId KeyPound{3210};

// Strips of three cells, each 14 x 12.
inline constexpr BmpId MailStatusStrip{889}; // read, accepted, declined
inline constexpr BmpId WhoCatStrip{890};     // group, other group, selection mark

// The ring binding of a list: 30 x 12 down the left edge, 12 x 30 along the top.
inline constexpr BmpId HorizontalRing{3900};
inline constexpr BmpId Ring{3910};
inline constexpr BmpId BindingTop{3920};
inline constexpr BmpId BindingBottom{3930};
inline constexpr BmpId BindingLeft{3940};
inline constexpr BmpId BindingRight{3950};

// Report styles, 32 x 32. A style's id is its picture's id.
inline constexpr BmpId StyleAddressBook{3350};
inline constexpr BmpId StylePhoneBook{3360};
inline constexpr BmpId StyleLabels{3370};
inline constexpr BmpId StyleEnvelopes{3380};
inline constexpr BmpId StyleRotaryCards{3390};
inline constexpr BmpId StyleAddressList{3440};
inline constexpr BmpId StyleWordProcessor{3465};
inline constexpr BmpId StylePhoneLog{3466};

// Pages of the setup dialogs, 32 x 32.
inline constexpr BmpId OptionDateTime{3470};
inline constexpr BmpId OptionAlarms{3480};
inline constexpr BmpId OptionMiscellaneous{3510};
inline constexpr BmpId OptionPassword{3520};
inline constexpr BmpId OptionScreenFonts{3530};
inline constexpr BmpId OptionAreaCode{3540};
inline constexpr BmpId OptionModem{3550};
inline constexpr BmpId OptionDialCodes{3560};
inline constexpr BmpId OptionDdeDialing{3565};
inline constexpr BmpId OptionQuarterStart{3570};
inline constexpr BmpId OptionMembership{3580};
inline constexpr BmpId OptionRights{3590};
inline constexpr BmpId OptionButtonBar{3595};
inline constexpr BmpId OptionCallStatus{3596};

// Test sheets of the paper-handling wizard, 72 x 92. SheetMWithN has sheet M's first pass and sheet N's second on one
// side.
inline constexpr BmpId Sheet1With1{3720};
inline constexpr BmpId Sheet1With1Inverted{3730};
inline constexpr BmpId Sheet1With2{3740};
inline constexpr BmpId Sheet1With2Inverted{3750};
inline constexpr BmpId Sheet1Alone{3760};
inline constexpr BmpId Sheet2With1{3770};
inline constexpr BmpId Sheet2With1Inverted{3780};
inline constexpr BmpId Sheet2With2{3790};
inline constexpr BmpId Sheet2With2Inverted{3800};
inline constexpr BmpId Sheet2Alone{3810};
inline constexpr BmpId SecondPass1{3820};
inline constexpr BmpId SecondPass1Inverted{3830};
inline constexpr BmpId SecondPass2{3840};
inline constexpr BmpId SecondPass2Inverted{3850};
inline constexpr BmpId DesiredOutput{3860}; // 120 x 92: a stack in page order, right side up

// The view chooser, 32 x 32.
inline constexpr BmpId ChooseDay{1003};
inline constexpr BmpId ChooseWeek{1004};
inline constexpr BmpId ChooseMonth{1005};
inline constexpr BmpId ChooseYear{1006};
inline constexpr BmpId ChooseTasks{1007};
inline constexpr BmpId ChooseAddressBook{1008};
inline constexpr BmpId ChooseNotes{1009};
inline constexpr BmpId ChooseGlobal{1010};
inline constexpr BmpId ChooseExpenses{1011};
inline constexpr BmpId ChoosePhoneCalls{1012};
inline constexpr BmpId ChooseMessages{1013};
inline constexpr BmpId ChooseGroups{1014};
inline constexpr BmpId ChooseExit{1015};

inline constexpr BmpId CalendarOrnament{2000}; // 120 x 64, under the calendar pane's grid
inline constexpr BmpId Logo{2010};             // 376 x 449

// The logo's animation: 25 opaque frames of 256 x 210 with consecutive ids, drawn at (76, 23) of the logo.
inline constexpr BmpId FirstLogoFrame{1020};
inline constexpr BmpId LastLogoFrame{1044};

} // namespace Bmp

// The icons of windows and messages, 32 x 32.
namespace Icon {

inline constexpr IconId Application{1};
inline constexpr IconId Information{10};
inline constexpr IconId Question{11};
inline constexpr IconId Warning{12};
inline constexpr IconId Stop{13};
inline constexpr IconId AddressList{1040};
inline constexpr IconId GlobalView{1080};
inline constexpr IconId PhoneLog{1100};

} // namespace Icon

// Mouse cursors, 32 x 32. The root element's data-hotspot holds the hot spot as "x y".
namespace Cursor {

inline constexpr CursorId Hand{1003};
inline constexpr CursorId DropLink{1004};
inline constexpr CursorId DropOnDate{1005};
inline constexpr CursorId DropOnTime{1006};
inline constexpr CursorId DragEntry{1007};
inline constexpr CursorId NoDrop{1008};
inline constexpr CursorId PickLinkTarget{1009}; // while the Link Entries dialog is open
inline constexpr CursorId RemoveField{1010};    // a field dragged out of the address layout
inline constexpr CursorId FieldOnNewLine{1011};
inline constexpr CursorId FieldIntoLine{1012};

} // namespace Cursor
