/*
 * Supplies three texts without placeholders: two refusals and the caption of a start time.
 */
#include "res/ids/Timing.h"

#include "res/Strings.h"

namespace {

const StringTable kStrings{
    {Str::StartTooEarly, "Date must be after Jan 1, 1987."},
    {Str::CannotChangeMessageType, "Cannot change the type of a message entry."},
    {Str::StartTimeCaption, "Start Time"},
};

} // namespace
