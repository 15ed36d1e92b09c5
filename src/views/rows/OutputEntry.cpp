/*
 * Fills a list row from an entry: it copies what the row must remember, then lets the painter for
 * the entry's type draw the fields, and closes the cached row.
 */
#include "views/rows/OutputEntry.h"

#include "views/rows/OutputPeople.h"
#include "views/rows/OutputPhoneLog.h"

#include <utility>

MNOutputEntry::MNOutputEntry(CollectedEntry collected)
    : MNEntry(std::move(collected.entry)), mKey(std::move(collected.key))
{
}

void MNOutputEntry::FillRow(MNEntryLoc& row, MNMemoryImage& cache, const RowStyle& style) const
{
    // Set before painting, because the painter picks the text font by mayView.
    row.entry = {.id = Id(),
                 .type = Type(),
                 .key = mKey,
                 .date = Record().date,
                 .isRecurring = Record().IsRecurring(),
                 .isFinished = Record().finished,
                 .mayView = CanView(),
                 .mayModify = CanModify()};
    RowCanvas canvas(*this, row, cache, style);
    PainterOf(Type()).Paint(canvas);
    cache.EndEntry();
}

const MNOutputEntryBase& MNOutputEntry::PainterOf(EntryType type)
{
    // Built on the first call and shared by all rows from then on.
    static const MNOutputPeople people;
    static const MNOutputPhoneLog phoneLog;
    static const MNOutputEntryBase other;

    if (type == EntryType::Address)
        return people;
    return type == EntryType::PhoneCall || type == EntryType::Schedule ? phoneLog : other;
}
