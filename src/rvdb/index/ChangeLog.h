// Which entries have changed since when. Every write adds to a table in the file, so this process's
// commits and those of others arrive the same way. Private to rvdb; calls that touch the file must be
// inside a transaction.
#pragma once

#include "rvdb/EntryTypes.h"

#include <cstdint>
#include <optional>
#include <vector>

class Store;

class ChangeLog
{
public:
    using Version = std::int64_t; ///< unique in the process, whichever database it is of
    static constexpr Version kNever = 0;

    explicit ChangeLog(Store& store) : mStore(store) { Forget(); }

    void Note(EntryId changed);
    void NoteEverything() { Note(kNoEntry); }

    /// Reads what was committed since the last call.
    void CatchUp();
    /// Makes every earlier version too old to be brought up to date.
    void Forget();

    Version Current() const { return mFirstVersion + static_cast<Version>(mChanged.size()); }
    /// Each changed entry once. Nothing when they are not known, or more than `limit`: start afresh then.
    std::optional<std::vector<EntryId>> Since(Version version, std::size_t limit) const;

private:
    Store& mStore;
    std::optional<std::int64_t> mLastRow;
    Version mFirstVersion = kNever;
    std::vector<EntryId> mChanged;
};
