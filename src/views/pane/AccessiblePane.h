// Tells screen readers that a pane is a list, and gives them its visible rows and their texts, the selection and a way
// to change it, and an action that opens a row's entry; and where its scroll bar stands in the whole list.
#pragma once

class MNViewPane;

/// May be called any number of times.
void MakePanesAccessible();

/// After the rows have been filled anew.
void AnnounceRows(MNViewPane& pane);

/// After the selection or the focus row has changed.
void AnnounceSelection(MNViewPane& pane);
