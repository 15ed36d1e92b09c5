// The dialogs about recurring entries: the rule with its pages, and the question which occurrences are meant.
#pragma once

#include "res/Ids.h"

namespace Str {
inline constexpr StrId EndMustFollowStart{54};
inline constexpr StrId DateIsNoOccurrence{130};
inline constexpr StrId ModifyingRecurringEntry{33820};
inline constexpr StrId DayOfQuarterLabel{33821};
} // namespace Str

namespace Help {
inline constexpr HelpId WhichOccurrences{310};
inline constexpr HelpId RecurringRule{650};
} // namespace Help

namespace Dlg {
inline constexpr DlgId RecurringRule{1302};
inline constexpr DlgId WeekdayBoxesPage{1304};
inline constexpr DlgId FirstWeekPage{1306};
inline constexpr DlgId WeekdayButtonsPage{1308};
inline constexpr DlgId OccurrencePage{1310};
inline constexpr DlgId DayOfPeriodPage{1312};
inline constexpr DlgId YearlyDatePage{1314};
inline constexpr DlgId MonthPage{1316};
inline constexpr DlgId WhichOccurrences{1350};
} // namespace Dlg

namespace recurring_rule {
enum : int {
    FirstArea = 101,
    SecondArea = 102,
    ThirdArea = 103,
    Interval = 104,
    StartButton = 105,
    EndButton = 106,
    Start = 107,
    End = 108,
    StartLabel = 109,
    EndLabel = 110,
    Sunday = 111, ///< the other days follow
    ThisWeek = 118,
    NextWeek = 119,
    Day = 120,
    DaySpin = 121,
    DayLabel = 122,
    Occurrence = 125,
    YearlyDate = 130,
    YearlyDateButton = 131,
    Month = 135,
    Clear = 140,
};
} // namespace recurring_rule

namespace which_occurrences {
enum : int { EntryText = 101, DateLabel, Date, DateButton, Single, AllOfEntry, AllOfSelection };
} // namespace which_occurrences
