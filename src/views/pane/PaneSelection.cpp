/*
 * Applies clicks and list-wide commands in a pane to the application's current selection. Single
 * rows are passed on as a SelectedRow, while ranges and whole lists go as entry sets taken from
 * the PaneOrder, so no records need to be read for them.
 */
#include "views/pane/PaneSelection.h"

#include "rvdb/Database.h"
#include "views/pane/PaneOrder.h"
#include "views/rows/Locators.h"
#include "workspace/SelectionMgr.h"
#include "workspace/Workspace.h"

namespace {

SelectedRow SelectedRowOf(const RowEntry& entry)
{
    return {entry.id, entry.type, entry.key, entry.isRecurring, entry.isFinished};
}

void AddToSelection(const MNEntrySet& entries)
{
    MNSelectionMgr& selection = CurrentSelection();
    const CachedSelectionUpdates once(selection);
    // AddEntries takes one type at a time, so the set is split by intersecting it with the entries
    // of each stored type.
    for (int number = 0; number < kStoredEntryTypes; ++number) {
        const auto type = static_cast<EntryType>(number);
        MNEntrySet ofType = CurrentDatabase().EntriesOfType(type);
        ofType.Intersect(entries);
        selection.AddEntries(ofType, type);
    }
}

} // namespace

void SelectOnly(const RowEntry& entry)
{
    CurrentSelection().SelectEntry(SelectedRowOf(entry));
}

void ToggleSelection(const RowEntry& entry)
{
    MNSelectionMgr& selection = CurrentSelection();
    selection.ToggleEntryInSelection(SelectedRowOf(entry), MNSelectionMgr::Notify::No);
    selection.NotifyChanged();
}

void SelectRange(PaneOrder& order, const RowEntry& entry)
{
    // The anchor's own key may be one of another order, or out of date.
    MNSelectionMgr& selection = CurrentSelection();
    const std::optional<MNKey> anchor =
        selection.IsAnchored() ? order.Collector().KeyOf(selection.AnchorKey().Entry()) : std::nullopt;
    // With no anchor, or one whose entry has no key in this order's collector, there is no range
    // to span, so the click selects just its own row.
    if (!anchor) {
        SelectOnly(entry);
        return;
    }
    const CachedSelectionUpdates once(selection);
    // Keeping the anchor lets the next range start from the same entry, so it can grow, shrink or
    // change sides.
    selection.ClearSelection(MNSelectionMgr::Anchor::Keep);
    AddToSelection(order.EntriesBetween(*anchor, entry.key));
}

// Adds to the selection without clearing it first.
void SelectWholeList(PaneOrder& order)
{
    AddToSelection(order.AllEntries());
}

void DeselectUnlisted(PaneOrder& order)
{
    MNSelectionMgr& selection = CurrentSelection();
    // A single selected entry needs only a key lookup, which avoids building the set of the whole
    // list.
    if (selection.Count() == 0 || (selection.Count() == 1 && order.Collector().KeyOf(selection.FindSelectedEntry())))
        return;
    MNEntrySet listed = order.AllEntries();
    listed.Intersect(selection.GetSelectedSet());
    // The intersection can hold only selected entries, so equal counts mean that all of them are
    // listed and nothing has to change.
    if (listed.Count() == selection.Count())
        return;
    const CachedSelectionUpdates once(selection);
    selection.ClearSelection(MNSelectionMgr::Anchor::Keep);
    AddToSelection(listed);
}
