/*
 * Filters entries by the items of one sort that they carry. The constructor turns the criteria
 * into required, forbidden and left-out sets; Admits applies these to a record in memory and
 * Narrow to a whole set through the item_use table. The two must keep to the same rule.
 */
#include "rvdb/search/ItemFilter.h"

#include "rvdb/Database.h"
#include "rvdb/store/EntryTable.h"
#include "rvdb/store/Store.h"

#include <algorithm>

namespace {

WhoCatSet EveryItem(WhoCatSort sort)
{
    WhoCatSet items;
    for (const WhoCatKind kind : kWhoCatKinds) {
        for (int number = 0; SortOf(kind) == sort && number < MaxItems(kind); ++number)
            items.Set({kind, number});
    }
    return items;
}

} // namespace

ItemFilter::ItemFilter(MNDatabase& database, WhoCatSort sort, const WhoCatCriteria& criteria)
    : mSort(sort), mUser(database.User().Number())
{
    const RVWhoCatMgr& lists = database.WhoCat();
    if (!criteria.restricted) {
        mLeftOut = lists.LeftOutOfDefaultSearch().Only(sort);
        return;
    }

    const WhoCatSet selection = criteria.selection.Only(sort);
    switch (criteria.op) {
    case BooleanOp::Or:
        mRequired.push_back(lists.WithMembers(selection));
        break;
    case BooleanOp::And:
        // One set per item, each of which an entry must meet. An empty selection requires nothing
        // and lets every entry through.
        for (const WhoCatId item : selection.Items())
            mRequired.push_back(lists.WithMembers({item}));
        break;
    case BooleanOp::Not:
        mForbidden = lists.WithMembers(selection);
        break;
    }
}

bool ItemFilter::Admits(const EntryRecord& record) const
{
    // In another user's record only items of shared kinds count.
    const unsigned kinds = KindsOf(mSort) & (record.owner == mUser ? ~0U : WhoCatKinds::Shared);
    const WhoCatSet items = (record.assignees | record.categories).Only(kinds);
    // An entry is left out only if all its items are: with just item 3 left out, one that has 3
    // and 5 stays, and so does one with no items.
    const bool isLeftOut = !items.IsEmpty() && mLeftOut.ContainsAll(items);
    return !isLeftOut && !items.Intersects(mForbidden) &&
           std::ranges::all_of(mRequired, [&](const WhoCatSet& required) { return items.Intersects(required); });
}

void ItemFilter::Narrow(Store& store, MNEntrySet& entries) const
{
    for (const WhoCatSet& required : mRequired)
        entries.Intersect(EntriesWithAny(store, required));
    entries.Subtract(EntriesWithAny(store, mForbidden));

    if (MNEntrySet leftOut = EntriesWithAny(store, mLeftOut); !leftOut.IsEmpty()) {
        // Taking away the entries that also have some other item leaves those whose items are all
        // left out, as in Admits.
        leftOut.Subtract(EntriesWithAny(store, EveryItem(mSort) - mLeftOut));
        entries.Subtract(leftOut);
    }
}

MNEntrySet ItemFilter::EntriesWithAny(Store& store, const WhoCatSet& items) const
{
    MNEntrySet entries;
    for (const WhoCatId item : items.Items()) {
        // Personal items are looked up under this user only, which matches the mask in Admits.
        SqlQuery row = store.Query("SELECT entry FROM item_use WHERE kind = ? AND number = ? AND owner = ?", item.kind,
                                   item.number, IsPersonal(item.kind) ? mUser : EntryTable::kSharedItem);
        while (row.Step())
            entries.Add(row.Int(0));
    }
    return entries;
}
