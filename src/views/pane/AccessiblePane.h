// Tells screen readers that a pane is a list, and gives them its visible rows, their texts and the selection.
#pragma once

class MNViewPane;

/// May be called any number of times.
void MakePanesAccessible();

/// After the rows have been filled anew.
void AnnounceRows(MNViewPane& pane);

/// After the selection or the focus row has changed.
void AnnounceSelection(MNViewPane& pane);
