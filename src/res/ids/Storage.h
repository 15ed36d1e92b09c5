// Ids of the storage engine's own messages and texts.
#pragma once

#include "res/Ids.h"

namespace Str {
inline constexpr StrId UsingDatabase{31500};
inline constexpr StrId CreatingDatabase{31501};
inline constexpr StrId CopyingDatabaseTo{31502};
inline constexpr StrId DeletingDatabase{31503};
inline constexpr StrId DeleteDatabaseQuestion{31504};
inline constexpr StrId NotAMemberOfDatabase{31505};
inline constexpr StrId RenamingDatabase{31506};
inline constexpr StrId OpensReadOnly{31520};
inline constexpr StrId LocklessShare{31521};
} // namespace Str
