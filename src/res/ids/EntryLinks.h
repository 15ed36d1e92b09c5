// The entry editor's lists of linked entries, and the Link Entries dialog.
#pragma once

#include "res/Ids.h"

namespace Str {
inline constexpr StrId BreakLinkQuestion{197};
inline constexpr StrId FailedToLink{33811};
} // namespace Str

namespace Dlg {
inline constexpr DlgId LinkEntries{3106};
} // namespace Dlg

namespace links_page {
enum : int { List = 401, New = 402, Modify = 403, Delete = 404, Finish = 405, BreakLink = 406 };
} // namespace links_page

namespace conflicts_page {
enum : int { List = 442 };
} // namespace conflicts_page

namespace link_entries {
enum : int { Prompt = 102, SourceText = 107 };
} // namespace link_entries
