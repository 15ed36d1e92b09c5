/*
 * Numbers the changes to entries, so that a cache can ask what changed after its version. Note
 * writes rows to the file, CatchUp takes new rows into memory, and Since answers from memory
 * alone.
 */
#include "rvdb/index/ChangeLog.h"

#include "rvdb/store/Store.h"

#include <algorithm>

namespace {

constexpr std::int64_t kRowsKept = 4096;
constexpr std::int64_t kTrimEvery = 256;
constexpr std::size_t kChangesRemembered = 1 << 16;

} // namespace

void ChangeLog::Note(EntryId changed)
{
    mStore.Execute("INSERT INTO changes(entry) VALUES(?)", changed);
    const std::int64_t row = mStore.Sql().getLastInsertRowid();
    if (row % kTrimEvery == 0)
        mStore.Execute("DELETE FROM changes WHERE sequence <= ?", row - kRowsKept);
}

void ChangeLog::CatchUp()
{
    const std::int64_t newest = mStore.Scalar("SELECT max(sequence) FROM changes");
    if (mLastRow && newest < *mLastRow) // an older copy was put over the file
        Forget();
    if (mLastRow && newest > *mLastRow) {
        SqlQuery row =
            mStore.Query("SELECT sequence, entry FROM changes WHERE sequence > ? ORDER BY sequence", *mLastRow);
        while (mLastRow && row.Step()) {
            // Sequence numbers must follow without a gap; a gap means that rows were trimmed
            // before they were read here. Forget also empties mLastRow, which ends the loop.
            const bool missedSome = row.Int64(0) != ++*mLastRow;
            if (missedSome || row.Int(1) == kNoEntry || mChanged.size() == kChangesRemembered)
                Forget();
            else
                mChanged.push_back(row.Int(1));
        }
    }
    mLastRow = newest;
}

void ChangeLog::Forget()
{
    // Each call opens a new range, shared by all logs. At most 65536 changes fit in a range and
    // the next starts 65537 later, so an old version never falls into it.
    static Version nextFirstVersion = kNever;
    nextFirstVersion += kChangesRemembered + 1;
    mFirstVersion = nextFirstVersion;
    mChanged.clear();
    mLastRow.reset();
}

std::optional<std::vector<EntryId>> ChangeLog::Since(Version version, std::size_t limit) const
{
    if (version < mFirstVersion || version > Current())
        return std::nullopt;
    std::vector<EntryId> changed(mChanged.begin() + (version - mFirstVersion), mChanged.end());
    std::ranges::sort(changed);
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    if (changed.size() > limit)
        return std::nullopt;
    return changed;
}
