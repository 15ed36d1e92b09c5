// The progress dialog that long operations share.
#pragma once

#include "res/Ids.h"

namespace Dlg {
inline constexpr DlgId Progress{2802};
} // namespace Dlg

namespace progress {
enum : int { Bar = 101 };
} // namespace progress
