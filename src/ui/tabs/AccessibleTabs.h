// Tells screen readers that a tab strip is a list of page tabs, and gives them each tab by its caption, which one is
// current, and an action that picks it.
#pragma once

class TabStrip;

/// May be called any number of times.
void MakeTabStripsAccessible();

/// After the current tab has changed from `previous`.
void AnnounceCurrentTab(TabStrip& strip, int previous);
