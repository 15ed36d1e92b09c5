/*
 * Keeps rows of texts and numbers behind one cursor. Skipping, removing and inserting go through
 * MoveTo, which also sets reading back to the row's first text and number.
 */
#include "views/rows/MemoryImage.h"

#include <utility>

void MNMemoryImage::MoveTo(int row)
{
    mCursor = row;
    mNextField = 0;
    mNextType = 0;
}

bool MNMemoryImage::SkipEntries(int count)
{
    // A count equal to Count() is allowed: the cursor then stands behind the last row, where
    // EndEntry appends.
    if (count < 0 || count > Count())
        return false;
    MoveTo(count);
    return true;
}

bool MNMemoryImage::RemoveEntry()
{
    if (mCursor == Count())
        return false;
    mRows.erase(mRows.begin() + mCursor);
    MoveTo(mCursor);
    return true;
}

void MNMemoryImage::EndEntry()
{
    mRows.insert(mRows.begin() + mCursor, std::exchange(mNewRow, {}));
    MoveTo(mCursor + 1);
}

QString MNMemoryImage::ReadField()
{
    return mCursor < Count() ? mRows[mCursor].fields.value(mNextField++) : QString();
}

int MNMemoryImage::ReadType()
{
    if (mCursor == Count() || mNextType == mRows[mCursor].types.size())
        return 0;
    return mRows[mCursor].types[mNextType++];
}

QStringList MNMemoryImage::Fields(int row) const
{
    return row >= 0 && row < Count() ? mRows[row].fields : QStringList();
}
