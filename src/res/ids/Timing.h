// Changing an entry's type, and its stop watch.
#pragma once

#include "res/Ids.h"

namespace Cmd {
inline constexpr CmdId ChangeToAddress{5420};
inline constexpr CmdId ChangeToSchedule{5430};
inline constexpr CmdId ChangeToTask{5440};
inline constexpr CmdId ChangeToMessage{5450};
inline constexpr CmdId ChangeToPhoneCall{5460};
inline constexpr CmdId ChangeToExpense{5470};
} // namespace Cmd

namespace Menu {
inline constexpr MenuId ChangeType{8235};
} // namespace Menu

namespace Str {
inline constexpr StrId StartTooEarly{51};
inline constexpr StrId CannotChangeMessageType{77};
inline constexpr StrId StartTimeCaption{33840};
} // namespace Str

namespace Help {
inline constexpr HelpId TimingInformation{800};
} // namespace Help

namespace Dlg {
inline constexpr DlgId TimingInformation{1244};
} // namespace Dlg

namespace timing_information {
enum : int { Date = 202, Time = 203, DateButton = 212, TimeButton = 214, TimerOn = 292, TimerOff = 293 };
} // namespace timing_information
