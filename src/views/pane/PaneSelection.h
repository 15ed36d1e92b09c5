// The ways in which a list changes the selection. None of them reads a record, and each tells the frame once.
#pragma once

class PaneOrder;
struct RowEntry;

/// Makes the entry the only one selected, and the anchor. An empty row clears the selection.
void SelectOnly(const RowEntry& entry);

/// The anchor stays.
void ToggleSelection(const RowEntry& entry);

/// Selects from the anchor to the entry; when the anchor is not in the list, as SelectOnly.
void SelectRange(PaneOrder& order, const RowEntry& entry);

/// Adds all of the list's entries.
void SelectWholeList(PaneOrder& order);

/// Drops the entries that have left the list, so that no command takes them unseen.
void DeselectUnlisted(PaneOrder& order);
