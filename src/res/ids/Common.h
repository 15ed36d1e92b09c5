// Ids that every area uses.
#pragma once

#include "res/Ids.h"

namespace Str {
inline constexpr StrId None{-1};
inline constexpr StrId ProductName{110};
inline constexpr StrId RecordLocked{111};

inline constexpr StrId ErrorAtSource{31000};
inline constexpr StrId ConsistencyCheckFailed{31001};

inline constexpr StrId StatusFailed{31010};
inline constexpr StrId StatusNotFound{31011};
inline constexpr StrId StatusInUse{31012};
inline constexpr StrId StatusFileExists{31013};
inline constexpr StrId StatusEndOfFile{31014};
inline constexpr StrId StatusOutOfMemory{31015};
inline constexpr StrId StatusNoDatabase{31016};
inline constexpr StrId StatusBadArgument{31017};
inline constexpr StrId StatusNotReady{31018};
inline constexpr StrId StatusOutOfRange{31019};
inline constexpr StrId StatusOpenRefused{31020};
inline constexpr StrId StatusLoginAbandoned{31021};
inline constexpr StrId StatusFull{31022};
inline constexpr StrId StatusTooLong{31023};
inline constexpr StrId StatusCancelled{31024};
inline constexpr StrId StatusFileError{31025};
inline constexpr StrId StatusNoRights{31026};
inline constexpr StrId StatusReadOnly{31027};
inline constexpr StrId StatusDiskFull{31028};
inline constexpr StrId StatusDamaged{31029};
inline constexpr StrId StatusNewerVersion{31030};
inline constexpr StrId StatusDuplicate{31031};

inline constexpr StrId HelpTitle{31050};
inline constexpr StrId HelpContentsTab{31051};
inline constexpr StrId HelpSearchTab{31052};
inline constexpr StrId HelpKeyword{31053};
inline constexpr StrId HelpBack{31054};
inline constexpr StrId HelpTopics{31055};
inline constexpr StrId HelpPageText{31056};
} // namespace Str

namespace Help {
inline constexpr HelpId Contents{0};
} // namespace Help

/// Control ids that mean the same in every dialog. Those of OK and Cancel are also the usual dialog results.
namespace Ctl {
enum : int { None = -1, Ok = 1, Cancel = 2, Help = 998 };
} // namespace Ctl
