/*
 * Words the errors and labels for recurring entries.
 */
#include "res/ids/Recurrence.h"

#include "res/Strings.h"

namespace {

// DateIsNoOccurrence rejects a date on which the entry does not recur.
const StringTable kStrings{
    {Str::EndMustFollowStart, "End date must follow start date."},
    {Str::DateIsNoOccurrence, "Date not valid for this entry."},
    {Str::ModifyingRecurringEntry, "Modifying Recurring Entry"},
    {Str::DayOfQuarterLabel, "&Day Of Quarter"},
};

} // namespace
