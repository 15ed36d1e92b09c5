/*
 * Turns typed letters into the place where the caret should go. A prefix, a repeat count and the
 * last place found are kept between calls, and Spell decides from them whether a letter repeats,
 * extends the prefix or starts a new one. The caller has to move the caret to the place returned,
 * or the next letter starts afresh.
 */
#include "search/whocat/Speller.h"

std::optional<MNListBoxSpeller::Place> MNListBoxSpeller::Spell(QChar character, const Lists& lists, Place caret)
{
    // After a miss mLastFound is empty and equals no caret, so that case resets as well.
    if (caret != mLastFound)
        Reset();

    const QString letter = character.toLower();
    if (mPrefix == letter) {
        // With Adam, Anna and Bob and the caret on Bob, a finds Adam; a second a makes the count 1
        // and finds Anna, and a third finds nothing and resets.
        mLastFound = FindNth(lists, caret.list, ++mRepeats);
        if (!mLastFound)
            Reset();
    } else {
        mPrefix += letter;
        // After a, typing n looks for an; if no name fits, n alone becomes the prefix. A first
        // letter skips this search and goes to FindByInitial.
        mLastFound = mPrefix == letter ? std::nullopt : Find(lists, {caret.list, 0});
        if (!mLastFound) {
            mPrefix = letter;
            mLastFound = FindByInitial(lists, caret);
        }
    }
    return mLastFound;
}

// Among names of that initial already, the caret moves on to the next.
std::optional<MNListBoxSpeller::Place> MNListBoxSpeller::FindByInitial(const Lists& lists, Place caret) const
{
    const QStringList& names = lists[caret.list];
    // Past the last row value() gives an empty string, which does not fit, so no bounds check is
    // needed.
    if (Fits(names.value(caret.row)) && Fits(names.value(caret.row + 1)))
        return Place{caret.list, caret.row + 1};
    return Find(lists, {caret.list, 0});
}

std::optional<MNListBoxSpeller::Place> MNListBoxSpeller::Find(const Lists& lists, Place from) const
{
    const int count = static_cast<int>(lists.size());
    for (int step = 0; step < count; ++step) {
        // Wraps around: of three lists, starting in list 2, the order is 2, 0, 1.
        const int list = (from.list + step) % count;
        for (int row = step == 0 ? from.row : 0; row < lists[list].size(); ++row) {
            if (Fits(lists[list][row]))
                return Place{list, row};
        }
    }
    return std::nullopt;
}

// A repeated letter counts the names that begin with it from the start, the caret's list first; past the last one
// the walk ends.
std::optional<MNListBoxSpeller::Place> MNListBoxSpeller::FindNth(const Lists& lists, int firstList, int n) const
{
    const int count = static_cast<int>(lists.size());
    for (int step = 0; step < count; ++step) {
        const int list = (firstList + step) % count;
        for (int row = 0; row < lists[list].size(); ++row) {
            // The count goes down only on a name that fits, so n = 0 means the first such name.
            if (Fits(lists[list][row]) && n-- == 0)
                return Place{list, row};
        }
    }
    return std::nullopt;
}
