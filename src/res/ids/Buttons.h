// The balloon texts that the common picture buttons bring with them, and the names of the tab strips.
#pragma once

#include "res/Ids.h"

namespace Str {
inline constexpr StrId BalloonOk{440};
inline constexpr StrId BalloonCancel{441};
inline constexpr StrId BalloonHelp{442};
inline constexpr StrId BalloonCalendar{452};
inline constexpr StrId BalloonClock{458};
inline constexpr StrId BalloonYes{477};
inline constexpr StrId BalloonNo{478};
inline constexpr StrId BalloonCancelOperation{511};

inline constexpr StrId PageTabs{32400};
inline constexpr StrId LetterTabs{32401};
} // namespace Str
