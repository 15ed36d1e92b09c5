// Tells screen readers what a picture button is called, that it is latched down, and how to press it; and that a
// button bar is a tool bar whose buttons stand in named groups.
#pragma once

class RVSmartButton;

/// May be called any number of times.
void MakeButtonsAccessible();

/// After the button has been latched down or let up.
void AnnounceLatch(RVSmartButton& button);
