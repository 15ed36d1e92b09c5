// Texts, help contexts, the popup menu and the one dialog of the list windows.
#pragma once

#include "res/Ids.h"

namespace Str {

// Captions
inline constexpr StrId AddressListTitle{33000};
inline constexpr StrId PhoneLogTitle{33001};
inline constexpr StrId GlobalListTitle{33002};
inline constexpr StrId SortedByCaption{33003};
// The sort words 33004 to 33007 and the menu items 59 to 62 stand in the same order, with the
// follow-up word facing the date-due item. A new sort order needs a text in both runs and a
// command in kViewItems of shell.cpp.
inline constexpr StrId SortWordName{33004};
inline constexpr StrId SortWordOrganization{33005};
inline constexpr StrId SortWordZipCode{33006};
inline constexpr StrId SortWordFollowUp{33007};
inline constexpr StrId CallsCaption{33008};
inline constexpr StrId IncomingWord{33009};
inline constexpr StrId OutgoingWord{33010};
inline constexpr StrId AllCallsWord{33011};
inline constexpr StrId ZoomViewClose{33012};

// The views' own items of the View menu
inline constexpr StrId SortByNameItem{59};
inline constexpr StrId SortByOrganizationItem{60};
inline constexpr StrId SortByZipCodeItem{61};
inline constexpr StrId SortByDateDueItem{62};
inline constexpr StrId SaveSettingsItem{160};
// The three call items follow the order of the words 33009 to 33011: incoming, outgoing, all.
inline constexpr StrId IncomingCallsItem{186};
inline constexpr StrId OutgoingCallsItem{187};
inline constexpr StrId AllCallsItem{188};

// Button bars, tabs and the note pane
inline constexpr StrId EntryInUseReadOnly{43};
inline constexpr StrId BalloonRepositionDate{503};
inline constexpr StrId BalloonRepositionName{504};
// This balloon and the next have the same numbers as the buttons SaveNote and DiscardNote in
// list_view, 877 and 878. Change a button's number and its balloon's together to keep that match.
inline constexpr StrId BalloonSaveNote{877};
inline constexpr StrId BalloonDiscardNote{878};
inline constexpr StrId DisplayButtonGroup{33020};
inline constexpr StrId SearchButtonGroup{33021};
inline constexpr StrId EntryListName{33022};

// Column headings
inline constexpr StrId HeadingName{33030};
// The headings fill 33030 to 33047 and the row texts begin at 33060, so 33048 to 33059 are free
// between them for further columns.
inline constexpr StrId HeadingPhone{33031};
inline constexpr StrId HeadingFollowUp{33032};
inline constexpr StrId HeadingOnList{33033};
inline constexpr StrId HeadingDate{33034};
inline constexpr StrId HeadingAdvanceNotice{33035};
inline constexpr StrId HeadingAlarmTime{33036};
inline constexpr StrId HeadingWho{33037};
inline constexpr StrId HeadingCategory{33038};
inline constexpr StrId HeadingText{33039};
inline constexpr StrId HeadingTime{33040};
inline constexpr StrId HeadingType{33041};
inline constexpr StrId HeadingModifiedOn{33042};
inline constexpr StrId HeadingDateCreated{33043};
inline constexpr StrId HeadingOwner{33044};
inline constexpr StrId HeadingDuration{33045};
inline constexpr StrId HeadingStatus{33046};
inline constexpr StrId HeadingAmount{33047};

// What rows say
inline constexpr StrId RowNoViewingRights{33060};
inline constexpr StrId RowNone{33061};

} // namespace Str

namespace Help {
inline constexpr HelpId AddressList{680};
inline constexpr HelpId GlobalList{695};
inline constexpr HelpId PhoneLog{696};
inline constexpr HelpId CopyAddress{940};
} // namespace Help

namespace Menu {
inline constexpr MenuId EntryPopup{8220};
} // namespace Menu

namespace Dlg {
inline constexpr DlgId CopyAddress{3702};
} // namespace Dlg

namespace copy_address {
enum : int { Work = 101, Home = 102 };
} // namespace copy_address

/// The child windows of a view.
namespace list_view {
// These ids need to differ only among the children of one window. That is why Tabs can be 101, a
// number that copy_address uses for Work.
enum : int { Tabs = 101, SaveNote = 877, DiscardNote = 878, VerticalBar = 9000, HorizontalBar = 9001 };
} // namespace list_view
