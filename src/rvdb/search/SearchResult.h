// The entries that meet a search, kept up to date from the change log. Private to rvdb.
#pragma once

#include "rvdb/EntrySet.h"
#include "rvdb/SearchCriteria.h"
#include "rvdb/index/ChangeLog.h"
#include "rvdb/search/SearchFilter.h"

#include <functional>
#include <optional>

class SearchResult
{
public:
    explicit SearchResult(MNDatabase& database) : mDatabase(database) {}

    Status Collect(const SearchCriteria& criteria, RVTaskFeedbackProtocol& feedback);
    void Fix(MNEntrySet entries);

    /// MNDatabase::Look, with this result brought up to date too. The three calls below belong inside it.
    Status Look(const std::function<void()>& work);
    /// Nothing stands for every entry. It may hold entries that are hidden from the user, or gone.
    const std::optional<MNEntrySet>& Matching() const { return mMatching; }
    const MNEntrySet& Visible();
    bool Admits(const EntryRecord& record) const;

    /// A number that grows whenever the database's version does, or this result is replaced.
    std::int64_t Generation(ChangeLog::Version version) const { return version + mReplacements; }

private:
    bool CatchUp();

    MNDatabase& mDatabase;
    SearchFilter mFilter;
    bool mIsFixed = false;
    std::optional<MNEntrySet> mMatching;
    ChangeLog::Version mVersion = ChangeLog::kNever;
    std::int64_t mReplacements = 0;

    MNEntrySet mVisible;
    std::int64_t mVisibleGeneration = -1;
};
