// Tells screen readers that the status bar is one, and gives them each of its fields, or the help text shown in their
// place, as a text of its own.
#pragma once

class MNStatusBar;

/// May be called any number of times.
void MakeStatusBarsAccessible();

/// After the text of a field has changed; `MNStatusBar::FieldCount` stands for the help text.
void AnnounceStatusField(MNStatusBar& bar, int field);
