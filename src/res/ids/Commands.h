// The commands of the main window: its menus, popups, button bars and keys. A command's number is also that of
// its status-line text and of its help page.
#pragma once

#include "res/Ids.h"

namespace Cmd {

// File
inline constexpr CmdId NewDatabase{1050};
inline constexpr CmdId RenameDatabase{1100};
inline constexpr CmdId DeleteDatabase{1150};
inline constexpr CmdId OpenDatabase{1200};
inline constexpr CmdId CopyDatabase{1250};
inline constexpr CmdId RestoreDatabase{1300};
inline constexpr CmdId PaperHandling{1351};
inline constexpr CmdId Print{1400};
inline constexpr CmdId Import{1500};
inline constexpr CmdId Export{1550};
inline constexpr CmdId Translate{1600};
inline constexpr CmdId RebuildDatabase{1650};
inline constexpr CmdId Exit{1700};

// Edit, and the entry popup
inline constexpr CmdId SelectAll{2031};
inline constexpr CmdId AddEntry{5010};
inline constexpr CmdId AddAddress{5060};
inline constexpr CmdId AddPhoneCall{5092};
inline constexpr CmdId ModifyEntry{5100};
inline constexpr CmdId GrowShrinkText{5150};
inline constexpr CmdId DeleteEntry{5200};
inline constexpr CmdId FinishEntry{5250};
inline constexpr CmdId DuplicateEntry{5350};
inline constexpr CmdId PrintLabels{5401};
inline constexpr CmdId PrintEnvelopes{5402};
inline constexpr CmdId LinkEntry{6370};
inline constexpr CmdId Cut{24322};
inline constexpr CmdId Copy{24323};
inline constexpr CmdId Paste{24324};

// What the notes editor brings to the menus
inline constexpr CmdId EditorMenu{621};
inline constexpr CmdId DeleteLine{2050};
inline constexpr CmdId InsertIndent{2060};
inline constexpr CmdId DeleteWord{2130};
inline constexpr CmdId TabsAndMargins{2140};
inline constexpr CmdId InsertDate{2150};
inline constexpr CmdId InsertTime{2160};
inline constexpr CmdId InsertMergeCodes{2170};
inline constexpr CmdId FindText{3095};
inline constexpr CmdId Replace{3120};

// View
inline constexpr CmdId ViewAddressList{4040};
inline constexpr CmdId SortByName{4041};
inline constexpr CmdId SortByOrganization{4042};
inline constexpr CmdId SortByZipCode{4043};
inline constexpr CmdId SortByDateDue{4044};
inline constexpr CmdId ToggleAddresses{4045};
inline constexpr CmdId ViewGlobalList{4100};
inline constexpr CmdId ViewPhoneLog{4200};
inline constexpr CmdId IncomingCalls{4201};
inline constexpr CmdId OutgoingCalls{4202};
inline constexpr CmdId AllCalls{4203};
inline constexpr CmdId SaveViewSettings{4900};
inline constexpr CmdId ToggleTimeOnList{4901};
inline constexpr CmdId MoreEntries{9050};
inline constexpr CmdId LessEntries{9060};

// Search
inline constexpr CmdId SearchByWord{3010};
inline constexpr CmdId SearchByAssignee{3020};
inline constexpr CmdId SearchByCategory{3030};
inline constexpr CmdId SearchByPriority{3040};
inline constexpr CmdId SearchByCallStatus{3042};
inline constexpr CmdId SearchByEntryType{3046};
inline constexpr CmdId CustomSearch{3055};
inline constexpr CmdId ClearSearch{3060};
inline constexpr CmdId Find{3070};
inline constexpr CmdId ApplyLastSearch{3140};

// Tools
inline constexpr CmdId PhoneDialer{6050};
inline constexpr CmdId Calendar{6100};
inline constexpr CmdId CallerId{6150};
inline constexpr CmdId MailMerge{6200};
inline constexpr CmdId SpeedupTextSearch{6350};

// Setup
inline constexpr CmdId UserPreferences{7050};
inline constexpr CmdId CategorySetup{7100};
inline constexpr CmdId TelephoneSetup{7200};
inline constexpr CmdId DatabaseSetup{7250};
inline constexpr CmdId StartupScreen{7350};
inline constexpr CmdId CustomFieldsSetup{7450};

// Window
inline constexpr CmdId ToggleRibbon{18050};
inline constexpr CmdId ToggleStatus{18100};
inline constexpr CmdId Cascade{24361};
inline constexpr CmdId Tile{24362};
inline constexpr CmdId ArrangeIcons{24364};
inline constexpr CmdId CloseAll{24365};

// Help
inline constexpr CmdId HelpTopic1{8010};
inline constexpr CmdId HelpTopic2{8011};
inline constexpr CmdId HelpTopic3{8012};
inline constexpr CmdId HelpTopic4{8013};
inline constexpr CmdId HelpTopic5{8014};
inline constexpr CmdId HelpTopic6{8015};
inline constexpr CmdId HelpTopic7{8016};
inline constexpr CmdId HelpBalloons{8030};
inline constexpr CmdId HelpContents{8050};
inline constexpr CmdId HelpSearch{8060};
inline constexpr CmdId About{8100};

} // namespace Cmd
