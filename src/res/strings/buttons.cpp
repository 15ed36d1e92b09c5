/*
 * Explains common dialog buttons in help balloons and names two sets of tabs.
 */
#include "res/ids/Buttons.h"

#include "res/Strings.h"

namespace {

// BalloonYes and BalloonNo speak of "the above statement", so they fit only where the question
// stands above the buttons. BalloonOk promises both saving and closing.
const StringTable kStrings{
    {Str::BalloonOk, "Save changes and close window"},
    {Str::BalloonCancel, "Discard changes and close window"},
    {Str::BalloonHelp, "Show more help text"},
    {Str::BalloonCalendar, "Select date on calendar"},
    {Str::BalloonClock, "Select time with mouse"},
    {Str::BalloonYes, "Press if you agree with the above statement"},
    {Str::BalloonNo, "Press if you disagree with the above statement"},
    {Str::BalloonCancelOperation, "Cancel this operation"},

    {Str::PageTabs, "Pages"},
    {Str::LetterTabs, "Letter tabs"},
};

} // namespace
