// Search criteria made ready for use, in two forms that must agree: the test of one record, and the collection of all
// entries that pass it. Rights are not its business. Private to rvdb.
#pragma once

#include "rvdb/SearchCriteria.h"
#include "rvdb/search/ItemFilter.h"
#include "rvdb/search/QueryMatcher.h"

#include <optional>

class SearchFilter
{
public:
    SearchFilter() = default;
    /// Takes the groups and the user's default search as they are now.
    SearchFilter(MNDatabase& database, const SearchCriteria& criteria);

    const SearchCriteria& Criteria() const { return mCriteria; }
    bool Restricts() const { return mCriteria.IsRestricted() || mCategories.Restricts() || mAssignees.Restricts(); }

    bool Admits(const EntryRecord& record) const;
    /// Works in short transactions, with the feedback between them.
    Status Collect(MNDatabase& database, MNEntrySet& entries, RVTaskFeedbackProtocol& feedback);

private:
    bool AdmitsKind(const EntryRecord& record) const;
    void NarrowByKind(MNDatabase& database, MNEntrySet& entries) const;
    Status NarrowByQuery(MNDatabase& database, MNEntrySet& entries, RVTaskFeedbackProtocol& feedback) const;

    SearchCriteria mCriteria;
    ItemFilter mCategories;
    ItemFilter mAssignees;
    std::optional<QueryMatcher> mQuery;
};
