// Tells screen readers that a month grid is a table of six weeks: each day by its date, the selected one, and actions
// that select or choose a day as the mouse does.
#pragma once

class MNCalControl;

/// May be called any number of times.
void MakeCalendarsAccessible();

/// After the selected date has changed.
void AnnounceDate(MNCalControl& control);
