// An entry on its way into a list row: the record, its key in the list's order, and the painter of its type.
#pragma once

#include "rvdb/Collector.h"
#include "rvdb/Entry.h"
#include "views/rows/Locators.h"

class MNMemoryImage;
class MNOutputEntryBase;
struct RowStyle;

class MNOutputEntry : public MNEntry
{
public:
    explicit MNOutputEntry(MNDatabase& database) : MNEntry(database) {}
    explicit MNOutputEntry(CollectedEntry collected);

    const MNKey& Key() const { return mKey; }

    /// The row of an entry in use is hatched.
    bool IsInUse() const { return mInUse; }
    void SetInUse(bool inUse) { mInUse = inUse; }

    /// Makes `row` this entry's, and inserts its texts at the cache's cursor.
    void FillRow(MNEntryLoc& row, MNMemoryImage& cache, const RowStyle& style) const;

    static const MNOutputEntryBase& PainterOf(EntryType type);

private:
    MNKey mKey;
    bool mInUse = false;
};
