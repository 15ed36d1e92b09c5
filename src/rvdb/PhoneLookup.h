// Finds the addresses that have a phone number, for caller ID.
#pragma once

#include "rvdb/EntryTypes.h"
#include "rvdb/format/PhoneNumber.h"

#include <vector>

class MNDatabase;

enum class PhoneMatching {
    Exact,
    Near, ///< the last four digits may differ
};

struct PhoneMatch
{
    PhoneRow phone; ///< the number as the entry has it
    EntryId entry = kNoEntry;
};

/// In order of numbers, one match for each number of each entry that the user may view. Numbers
/// that are not in area-code form never match.
std::vector<PhoneMatch> RvdbFindPhoneNumber(MNDatabase& database, const PhoneRow& phone, PhoneMatching matching);
