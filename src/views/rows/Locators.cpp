/*
 * Answers what lies at a point or under an id by searching from the front, so the first match wins
 * where several would do. The pointers lead into the row's own fields and hold only until that
 * list changes.
 */
#include "views/rows/Locators.h"

#include <algorithm>

const MNFieldLoc* MNEntryLoc::InField(QPoint point) const
{
    const auto found = std::ranges::find_if(fields, [point](const MNFieldLoc& field) { return field.InField(point); });
    return found != fields.end() ? &*found : nullptr;
}

const MNFieldLoc* MNEntryLoc::FindField(ColumnId id) const
{
    const auto found = std::ranges::find(fields, id, &MNFieldLoc::id);
    return found != fields.end() ? &*found : nullptr;
}

int MNEntryLoc::NumFields() const
{
    // A TimeSeparator counts as content here.
    const auto isContent = [](const MNFieldLoc& field) { return field.id != ColumnId::WhiteSpace; };
    return static_cast<int>(std::ranges::count_if(fields, isContent));
}

std::optional<int> MNCellLoc::InEntry(QPoint point) const
{
    const auto found = std::ranges::find_if(entries, [point](const MNEntryLoc& row) { return row.InEntry(point); });
    if (found == entries.end())
        return std::nullopt;
    return static_cast<int>(found - entries.begin());
}
