// Reading the lists, and what can be told from them.
#include "rvdb/whocat/WhoCatMgr.h"

#include "res/Strings.h"
#include "res/ids/Records.h"
#include "rvdb/Database.h"
#include "rvdb/index/Catalog.h"
#include "rvdb/store/EntryTable.h"
#include "rvdb/store/Store.h"
#include "rvos/Text.h"

#include <algorithm>

namespace {

// The owner under which shared rows are stored. The reading queries and OwnerOf must agree on it.
constexpr UserNumber kShared = EntryTable::kSharedItem;

// The item whose kind and number are in that column and the next; nothing for values that no item can have.
std::optional<WhoCatId> ItemAt(const SqlQuery& row, int column)
{
    const WhoCatId item{static_cast<WhoCatKind>(row.Int(column)), row.Int(column + 1)};
    return std::ranges::count(kWhoCatKinds, item.kind) > 0 && item.IsValid() ? std::optional(item) : std::nullopt;
}

// Both sides are kept, so members of a group and groups of a name are found alike, without a
// search.
void Join(WhoCatItem& name, WhoCatItem& group)
{
    name.membership.Set(group.id);
    group.membership.Set(name.id);
}

// Takes the shared items and this user's own. Kind and number suffice as the key because the kind
// tells which of the two owners a row has.
std::map<WhoCatId, WhoCatItem> ReadItems(Store& store, UserNumber user)
{
    std::map<WhoCatId, WhoCatItem> items;
    SqlQuery row = store.Query(
        "SELECT kind, number, name, description, is_resource, is_user FROM items WHERE owner IN (?, ?)", kShared, user);
    while (row.Step()) {
        if (const auto id = ItemAt(row, 0))
            items[*id] = {{row.Text(2), row.Text(3), row.Int(4) != 0}, *id, row.Int(5) != 0, {}};
    }
    return items;
}

void ReadMemberships(Store& store, UserNumber user, std::map<WhoCatId, WhoCatItem>& items)
{
    SqlQuery row = store.Query("SELECT kind, number, member FROM item_members WHERE owner IN (?, ?)", kShared, user);
    while (row.Step()) {
        const auto group = ItemAt(row, 0);
        if (!group)
            continue;
        // The table holds only the member's number; its kind follows from that of the group.
        const WhoCatId name{MembershipKind(group->kind), row.Int(2)};
        // Rows that name a missing item are skipped, since indexing the map would create a blank
        // one.
        if (items.contains(*group) && items.contains(name))
            Join(items[name], items[*group]);
    }
    // The user flag alone makes a member here, so a new user belongs without any row being
    // written.
    if (const auto everyone = items.find(kEveryoneGroup); everyone != items.end()) {
        for (auto& [id, item] : items) {
            if (item.isUser)
                Join(item, everyone->second);
        }
    }
}

// All of the lists that decides what a search finds.
auto SearchBasis(const RVWhoCatMgr& lists)
{
    // Groups without members are left out: adding or deleting an empty one changes no search.
    std::map<WhoCatId, WhoCatSet> groups;
    for (const WhoCatKind kind : kWhoCatKinds) {
        for (const WhoCatItem& item : lists.Items(kind)) {
            if (IsGroup(kind) && !item.membership.IsEmpty())
                groups[item.id] = item.membership;
        }
    }
    return std::pair(groups, lists.LeftOutOfDefaultSearch());
}

} // namespace

Status RVWhoCatMgr::LoadLists()
{
    return mDatabase.GetStore().Read([this] { ReadLists(); });
}

void RVWhoCatMgr::Clear()
{
    mItems.clear();
    mPositions.clear();
    mInUse = mAssigned = mHidden = {};
}

// Rebuilds everything from the store and compares what searches depend on before and after. It
// opens no transaction itself: LoadLists wraps it in a read, while the changing methods call it
// inside their write.
void RVWhoCatMgr::ReadLists()
{
    Store& store = mDatabase.GetStore();
    const UserNumber user = mDatabase.User().Number();
    // A copy, taken before the sets below are emptied; taken later, it would miss the old state.
    const auto basis = SearchBasis(*this);
    std::map<WhoCatId, WhoCatItem> items = ReadItems(store, user);
    ReadMemberships(store, user, items);

    std::map<WhoCatKind, std::vector<WhoCatItem>> lists;
    mInUse = mAssigned = mHidden = {};
    for (auto& [id, item] : items) {
        mInUse.Set(id);
        lists[id.kind].push_back(std::move(item));
    }
    mPositions.clear();
    for (auto& [kind, list] : lists) {
        // Items whose names compare equal stay in the order of their ids, so the same data gives
        // the same list each time.
        std::ranges::stable_sort(
            list, [](const WhoCatItem& a, const WhoCatItem& b) { return RvosCompareStrings(a.name, b.name) < 0; });
        // Positions are those after sorting. They hold for the old lists too when these turn out
        // equal and are kept.
        for (std::size_t position = 0; position < list.size(); ++position)
            mPositions[list[position].id] = position;
    }
    if (lists != mItems) // else pointers to the items stay good
        mItems = std::move(lists);

    // Any role other than Assigned counts as hidden.
    for (SqlQuery row = store.Query("SELECT kind, number, role FROM item_defaults WHERE user = ?", user); row.Step();) {
        if (const auto id = ItemAt(row, 0))
            (static_cast<Role>(row.Int(2)) == Role::Assigned ? mAssigned : mHidden).Set(*id);
    }
    // Renaming an item leaves the basis as it was, so searches stand; a changed membership or
    // hidden set does not. The test must come last, when the lists and mHidden are both new.
    if (SearchBasis(*this) != basis)
        mDatabase.Catalog().Log().Forget(); // so every open search is run again
}

const std::vector<WhoCatItem>& RVWhoCatMgr::Items(WhoCatKind kind) const
{
    // Lets a kind without items answer a reference that stays valid.
    static const std::vector<WhoCatItem> none;
    const auto found = mItems.find(kind);
    return found == mItems.end() ? none : found->second;
}

// Goes through mPositions into mItems, so the two must always be changed together.
const WhoCatItem* RVWhoCatMgr::Find(WhoCatId item) const
{
    const auto found = mPositions.find(item);
    return found == mPositions.end() ? nullptr : &Items(item.kind)[found->second];
}

const WhoCatItem* RVWhoCatMgr::Find(WhoCatKind kind, const QString& name) const
{
    const std::vector<WhoCatItem>& items = Items(kind);
    const auto found = std::ranges::find_if(
        items, [&](const WhoCatItem& item) { return RvosCompareNames(item.name, name, WhoCatDetails::kMaxName) == 0; });
    return found == items.end() ? nullptr : &*found;
}

QString RVWhoCatMgr::NameOf(WhoCatId item) const
{
    const WhoCatItem* found = Find(item);
    return found ? found->name : QString();
}

bool RVWhoCatMgr::HasSharedLists() const
{
    return mDatabase.IsNetworked();
}

// A database that keeps no rights lets everybody change the shared lists.
bool RVWhoCatMgr::CanModifyShared() const
{
    return !mDatabase.KeepsRights() || mDatabase.CanAdminister();
}

// Outside a network the shared kinds are masked out here only; Find still knows those items.
WhoCatSet RVWhoCatMgr::InUse(WhoCatSort sort) const
{
    return mInUse.Only(HasSharedLists() ? KindsOf(sort) : KindsOf(sort) & WhoCatKinds::Personal);
}

WhoCatSet RVWhoCatMgr::UserItems() const
{
    WhoCatSet items;
    for (const WhoCatItem& name : Items(WhoCatKind::SharedWhoName))
        items.Set(name.id, name.isUser);
    for (const WhoCatItem& group : Items(WhoCatKind::SharedWhoGroup))
        items.Set(group.id, !group.isResource);
    return items;
}

// One step is enough, as the members of a group are names and never groups.
WhoCatSet RVWhoCatMgr::WithMembers(const WhoCatSet& items) const
{
    return items | MembershipsOf(items.Only(WhoCatKinds::Groups));
}

WhoCatSet RVWhoCatMgr::WithGroups(const WhoCatSet& items) const
{
    return items | MembershipsOf(items.Only(WhoCatKinds::Names));
}

// Items no longer in the lists add nothing.
WhoCatSet RVWhoCatMgr::MembershipsOf(const WhoCatSet& items) const
{
    WhoCatSet others;
    for (const WhoCatId id : items.Items()) {
        if (const WhoCatItem* item = Find(id))
            others |= item->membership;
    }
    return others;
}

// A personal number means something only with its owner: number 3 in another user's set would find
// this user's own item 3. Such items are therefore dropped unless `owner` is the current user.
QStringList RVWhoCatMgr::Names(const WhoCatSet& items, UserNumber owner) const
{
    const UserNumber user = mDatabase.User().Number();
    std::vector<const WhoCatItem*> known;
    for (const WhoCatId id : items.Items()) {
        if (const WhoCatItem* item = Find(id); item && (owner == user || !IsPersonal(id.kind)))
            known.push_back(item);
    }
    std::ranges::stable_sort(known, [](const WhoCatItem* a, const WhoCatItem* b) {
        if (IsGroup(a->id.kind) != IsGroup(b->id.kind))
            return IsGroup(a->id.kind);
        return RvosCompareStrings(a->name, b->name) < 0;
    });

    QStringList names;
    // Recognised by id, so the user shows as "Self" whatever the stored name is.
    for (const WhoCatItem* item : known)
        names += item->id == WhoOfUser(user) ? LoadString(Str::ValueSelf) : item->name;
    return names;
}

QString RVWhoCatMgr::ShortText(const WhoCatSet& items, UserNumber owner) const
{
    const QStringList names = Names(items, owner);
    if (names.isEmpty())
        return LoadString(Str::ValueNone);
    // A name of 12 characters and the three dots make the 15 that the header promises.
    return names.size() == 1 ? names.front() : names.front() + "...";
}

QString RVWhoCatMgr::FormatEntryItems(const WhoCatSet& items, UserNumber owner, int maxItems) const
{
    // Names beyond the limit are cut off without a sign.
    return Names(items, owner).mid(0, maxItems).join(", ");
}

// Only assignees fall back on the user; with no categories chosen the set stays empty.
WhoCatSet RVWhoCatMgr::GetDefaultAssignment(WhoCatSort sort) const
{
    WhoCatSet items = mAssigned.Only(sort);
    if (items.IsEmpty() && sort == WhoCatSort::Assignee)
        items.Set(WhoOfUser(mDatabase.User().Number()));
    return items;
}

// True for an empty set as well. Items of the other sort are ignored.
bool RVWhoCatMgr::IsOnlyDefault(WhoCatSort sort, const WhoCatSet& items) const
{
    return GetDefaultAssignment(sort).ContainsAll(items.Only(sort));
}

// Part of the key of every item row. For a personal kind it follows the current user, so the same
// id addresses other rows once the user changes.
UserNumber RVWhoCatMgr::OwnerOf(WhoCatKind kind) const
{
    return IsPersonal(kind) ? mDatabase.User().Number() : kShared;
}
