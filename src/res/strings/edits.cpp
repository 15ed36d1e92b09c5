/*
 * Words the prompts and balloons of the fields for durations, dates and times.
 */
#include "res/ids/Edits.h"

#include "res/Strings.h"

namespace {

// DurationRange fills the slot in EnterNumberAndUnit, and DurationUnits follows with its own
// leading space: "Please Enter A Number (0-999) Followed By A Time Unit (Hr, Min, Day, Wk)."
const StringTable kStrings{
    {Str::EnterNumberAndUnit, "Please Enter A Number %s Followed By A Time Unit"},
    {Str::DurationRange, "(0-999)"},
    {Str::DurationUnits, " (Hr, Min, Day, Wk)."},

    // The parser reads these three back.
    {Str::LastValueWord, "Last"},
    {Str::NoValueWord, "None"},
    {Str::NoTimeWord, "No"},

    {Str::BalloonNextMonth, "Move forward by one month"},
    {Str::BalloonLastMonth, "Move backward by one month"},
    {Str::BalloonNextWeek, "Move forward by one week"},
    {Str::BalloonLastWeek, "Move backward by one week"},
    {Str::BalloonToday, "Move to today"},
    {Str::BalloonClearOption, "Clear this option"},
    {Str::BalloonEarlierTimes, "Scroll timeline to show earlier times"},
    {Str::BalloonLaterTimes, "Scroll timeline to show later times"},
};

} // namespace
