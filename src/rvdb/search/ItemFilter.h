// A search by category or by assignee, reduced to plain sets of items. Private to rvdb.
#pragma once

#include "rvdb/EntrySet.h"
#include "rvdb/SearchCriteria.h"

#include <vector>

class MNDatabase;
class Store;

class ItemFilter
{
public:
    ItemFilter() = default;
    ItemFilter(MNDatabase& database, WhoCatSort sort, const WhoCatCriteria& criteria);

    bool Restricts() const { return !mRequired.empty() || !mForbidden.IsEmpty() || !mLeftOut.IsEmpty(); }
    bool Admits(const EntryRecord& record) const;
    /// Takes out of `entries` those that Admits would refuse. Inside a transaction.
    void Narrow(Store& store, MNEntrySet& entries) const;

private:
    MNEntrySet EntriesWithAny(Store& store, const WhoCatSet& items) const;

    WhoCatSort mSort = WhoCatSort::Category;
    UserNumber mUser = kNonMember;
    std::vector<WhoCatSet> mRequired; ///< an entry needs an item of each
    WhoCatSet mForbidden;
    WhoCatSet mLeftOut; ///< an entry that has only such items is hidden
};
