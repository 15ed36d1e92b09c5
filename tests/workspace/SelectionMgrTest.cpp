/*
 * Checks how the selection manager counts, anchors and reports selected entries. The tests change
 * the selection through the manager, then read its counts and what the recording workspace noted:
 * the number in the status bar and the calls made to it.
 */
#include "workspace/SelectionMgr.h"

#include "support/RecordingWorkspace.h"

#include <gmock/gmock.h>

namespace {

SelectedRow Row(EntryId id, EntryType type = EntryType::Address)
{
    // The key is built from the id alone, so two rows with the same id have equal keys, whatever
    // their type.
    return {id, type, MNKey(0, "KEY", id)};
}

class SelectionTest : public testing::Test
{
protected:
    int Notices() const { return static_cast<int>(workspace.calls.count("UpdateEntryOptions")); }

    // Must be declared before `selection`, which refers to an object obtained from it.
    RecordingWorkspace workspace;
    MNSelectionMgr& selection = workspace.Selection();
};

TEST_F(SelectionTest, TogglingKeepsTheCountsAndTheStatusBar)
{
    SelectedRow occurrence = Row(9, EntryType::PhoneCall);
    // This makes the row count as flagged as well as under its type.
    occurrence.isOccurrence = true;
    selection.ToggleEntryInSelection(Row(4));
    selection.ToggleEntryInSelection(occurrence);
    EXPECT_EQ(workspace.status.selectionCount, 2);
    EXPECT_EQ(selection.CountOf(EntryType::PhoneCall), 1);
    EXPECT_EQ(selection.FlaggedCount(), 1);

    selection.ToggleEntryInSelection(occurrence);
    EXPECT_EQ(workspace.status.selectionCount, 1);
    EXPECT_EQ(selection.CountOf(EntryType::PhoneCall), 0);
    EXPECT_EQ(selection.FlaggedCount(), 0);
    EXPECT_EQ(selection.FindSelectedEntry(), 4);

    selection.ClearSelection();
    EXPECT_EQ(selection.FindSelectedEntry(), kNoEntry);
    EXPECT_EQ(selection.CountOf(EntryType::Address), 0);
}

TEST_F(SelectionTest, ARangeKeepsTheAnchorAndCountsEachEntryOnce)
{
    selection.SelectEntry(Row(2));
    // Entry 2 is already selected, so the count becomes 3 and not 4. The anchor stays on 2, where
    // SelectEntry put it.
    selection.AddEntries({1, 2, 3}, EntryType::Address);
    EXPECT_EQ(selection.CountOf(EntryType::Address), 3);

    selection.ClearSelection(MNSelectionMgr::Anchor::Keep);
    EXPECT_EQ(selection.AnchorKey().Entry(), 2);
    selection.ClearSelection();
    EXPECT_FALSE(selection.IsAnchored());
}

TEST_F(SelectionTest, CachedChangesAreToldOnce)
{
    {
        // Holds notices back for as long as it lives. The inner block ends its life, and the two
        // changes are then told in a single notice.
        const CachedSelectionUpdates cached(selection);
        selection.SelectEntry(Row(1));
        selection.ToggleEntryInSelection(Row(2));
        EXPECT_EQ(Notices(), 0);
    }
    EXPECT_EQ(Notices(), 1);
    EXPECT_EQ(workspace.status.selectionCount, 2);
}

} // namespace
