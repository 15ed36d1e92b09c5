// Ids of the typed fields, the calendar and the time picker.
#pragma once

#include "res/Ids.h"

namespace Str {
inline constexpr StrId EnterNumberAndUnit{37};
inline constexpr StrId BalloonNextMonth{446};
inline constexpr StrId BalloonLastMonth{447};
inline constexpr StrId BalloonNextWeek{448};
inline constexpr StrId BalloonLastWeek{449};
inline constexpr StrId BalloonToday{450};
inline constexpr StrId BalloonClearOption{451};
inline constexpr StrId BalloonEarlierTimes{472};
inline constexpr StrId BalloonLaterTimes{473};

inline constexpr StrId DurationRange{32100};
inline constexpr StrId DurationUnits{32101};
inline constexpr StrId LastValueWord{32102};
inline constexpr StrId NoValueWord{32103};
inline constexpr StrId NoTimeWord{32104};
} // namespace Str

namespace Dlg {
inline constexpr DlgId TimePicker{1236};
inline constexpr DlgId DatePicker{1402};
} // namespace Dlg

namespace Menu {
inline constexpr MenuId EditField{8210};
inline constexpr MenuId PhoneField{8215};
} // namespace Menu

namespace Help {
inline constexpr HelpId DatePicker{275};
inline constexpr HelpId TimePicker{350};
} // namespace Help

namespace date_picker {
enum : int { Caption = 502, Days = 520, LastMonth, NextMonth, LastWeek, NextWeek, Today };
} // namespace date_picker

namespace time_picker {
enum : int { Earlier = 106, Later = 107, Ruler = 109, Time = 110, Clear = 111 };
} // namespace time_picker
