// The words with which the engine describes values, and the labels that a new database starts with.
#pragma once

#include "res/Ids.h"

namespace Str {
inline constexpr StrId ValueNone{31800};
inline constexpr StrId ValueSelf{31801};
inline constexpr StrId ValueUnused{31802};
inline constexpr StrId ValueMidnight{31803};
inline constexpr StrId ValuePublic{31804};
inline constexpr StrId CallFromParty{31805};
inline constexpr StrId CallToParty{31806};

inline constexpr StrId RecursDaily{31810};
inline constexpr StrId RecursWeekly{31811};
inline constexpr StrId RecursBiWeekly{31812};
inline constexpr StrId RecursMonthly{31813};
inline constexpr StrId RecursQuarterly{31814};
inline constexpr StrId RecursYearlyOnDate{31815};
inline constexpr StrId RecursYearlyOnWeekday{31816};
inline constexpr StrId OrdinalLast{31817};
inline constexpr StrId OrdinalDay{31818};

// Labels that belong together, separated by '|'.
inline constexpr StrId DefaultCallStatusLabels{31820};
inline constexpr StrId DefaultExpenseTypeLabels{31821};
inline constexpr StrId AddressFieldNames{31823};
inline constexpr StrId EntryTypeNames{31824};

inline constexpr StrId BuiltInAddressFormat{31830};
inline constexpr StrId EveryoneGroup{31831};
inline constexpr StrId UpdatingAlarms{31832};
} // namespace Str
