// What belongs to each kind of report: its name in the style list, its page of options and its help.
#pragma once

#include "res/Ids.h"

namespace Str {
// A style's picture has the same number as its name. Styles that no list offers have neither.
inline constexpr StrId StyleDaily{3320};
inline constexpr StrId StyleWeekly{3330};
inline constexpr StrId StyleMonthly{3340};
inline constexpr StrId StyleAddressBook{3350};
inline constexpr StrId StylePhoneBook{3360};
inline constexpr StrId StyleLabels{3370};
inline constexpr StrId StyleEnvelopes{3380};
inline constexpr StrId StyleRotaryCards{3390};
inline constexpr StrId StyleMailMerge{3400};
inline constexpr StrId StyleScheduleList{3410};
inline constexpr StrId StyleTaskList{3420};
inline constexpr StrId StyleNotesList{3430};
inline constexpr StrId StyleAddressList{3440};
inline constexpr StrId StyleMessagesList{3450};
inline constexpr StrId StyleGlobalList{3460};
inline constexpr StrId StyleTimeline{3462};
inline constexpr StrId StyleExpenses{3464};
inline constexpr StrId StyleWordProcessor{3465};
inline constexpr StrId StylePhoneLog{3466};

inline constexpr StrId ReportSortByGroup{35140};
inline constexpr StrId ReportTypeGroup{35141};
inline constexpr StrId DefaultReportHeader{35142};
inline constexpr StrId DefaultReportFooter{35143};
inline constexpr StrId ReportStyleNotSaved{35144};
} // namespace Str

namespace Dlg {
inline constexpr DlgId CustomReportPage{1604};
inline constexpr DlgId PhoneBookPage{1606};
inline constexpr DlgId AddressBookPage{1608};
inline constexpr DlgId RotaryCardsPage{1616};
inline constexpr DlgId EnvelopesPage{1618};
inline constexpr DlgId LabelsPage{1620};
inline constexpr DlgId WordProcessorPage{1636};

// These have no template, and merge nothing.
inline constexpr DlgId WeeklyReportPage{1610};
inline constexpr DlgId DailyReportPage{1612};
inline constexpr DlgId MailMergePage{1628};
inline constexpr DlgId MonthlyReportPage{1638};
} // namespace Dlg

namespace Help {
inline constexpr HelpId PrintDaily{395};
inline constexpr HelpId PrintMonthly{400};
inline constexpr HelpId PrintWeekly{405};
inline constexpr HelpId PrintAddressBook{410};
inline constexpr HelpId PrintPhoneBook{415};
inline constexpr HelpId PrintLabels{420};
inline constexpr HelpId PrintEnvelopes{425};
inline constexpr HelpId PrintRotaryCards{430};
inline constexpr HelpId PrintScheduleList{435};
inline constexpr HelpId PrintTaskList{440};
inline constexpr HelpId PrintNotesList{445};
inline constexpr HelpId PrintAddressList{450};
inline constexpr HelpId PrintMessagesList{455};
inline constexpr HelpId PrintGlobalList{460};
inline constexpr HelpId PrintMailMerge{465};
inline constexpr HelpId PrintWordProcessor{467};
inline constexpr HelpId PrintTimeline{936};
inline constexpr HelpId PrintPhoneLog{937};
inline constexpr HelpId PrintExpenses{938};
} // namespace Help

/// The group of up to four options, a sort order or a kind of entry, that most pages have.
namespace report_option {
enum : int { Group = 279, First = 290, Second = 292, Third = 294, Fourth = 296 };
} // namespace report_option
