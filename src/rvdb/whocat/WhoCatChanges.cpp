// Changing the lists and the user's defaults.
#include "res/Strings.h"
#include "res/ids/Records.h"
#include "rvdb/Database.h"
#include "rvdb/store/Store.h"
#include "rvdb/whocat/WhoCatMgr.h"
#include "rvos/Text.h"

namespace {

constexpr int kLockTries = 3;

bool IsSharedAssignee(WhoCatKind kind)
{
    return SortOf(kind) == WhoCatSort::Assignee && !IsPersonal(kind);
}

// Each sort has its own lock, so setting up the categories does not hold up those who assign
// people.
LockId LockOf(WhoCatSort sort)
{
    return sort == WhoCatSort::Category ? LockId::Categories : LockId::Assignees;
}

WhoCatDetails WithinLimits(const WhoCatDetails& details)
{
    return {RvosCopyField(details.name, WhoCatDetails::kMaxName),
            RvosCopyField(details.description, WhoCatDetails::kMaxDescription), details.isResource};
}

} // namespace

// The checks run inside the header change, and their order decides the answer: a name that exists
// yields Duplicate and its id even to a user without rights to the shared lists. BadArgument,
// NoSharedListRights and ListFull leave the number at -1.
AddItemResult RVWhoCatMgr::AddItem(WhoCatKind kind, const WhoCatDetails& details)
{
    const WhoCatDetails cut = WithinLimits(details);
    WhoCatId item{kind, -1};
    const Status status = mDatabase.ChangeHeader([&] {
        if (cut.name.trimmed().isEmpty())
            return Status::BadArgument;
        if (const WhoCatItem* known = Find(kind, cut.name)) {
            item = known->id;
            return Status::Duplicate;
        }
        if (!MayChange(kind))
            return Status::NoSharedListRights;
        const std::optional<int> number = FreeNumber(kind);
        if (!number)
            return Status::ListFull;
        item.number = *number;
        Insert(item, cut);
        return Status::Ok;
    });
    // Announced after ChangeHeader has returned, so that nobody hears of an item whose change
    // failed.
    if (!Failed(status))
        mDatabase.AnnounceItem(item);
    return {status, item};
}

Status RVWhoCatMgr::ModifyItem(WhoCatId item, const WhoCatDetails& details)
{
    const WhoCatDetails cut = WithinLimits(details);
    return mDatabase.ChangeHeader([&] {
        if (!Find(item))
            return Status::NotFound;
        if (!MayChange(item.kind) || IsReserved(item))
            return Status::NoSharedListRights;
        if (cut.name.trimmed().isEmpty())
            return Status::BadArgument;
        // The item may match itself, so a change of case alone, "Sales" to "SALES", goes through.
        if (const WhoCatItem* known = Find(item.kind, cut.name); known && known->id != item)
            return Status::Duplicate;
        // is_resource is not among the columns: an item keeps the nature it was added with,
        // whatever `details` says.
        mDatabase.GetStore().Execute(
            "UPDATE items SET name = ?, description = ? WHERE kind = ? AND owner = ? AND number = ?", cut.name,
            cut.description, item.kind, OwnerOf(item.kind), item.number);
        return Status::Ok;
    });
}

Status RVWhoCatMgr::SetMembership(WhoCatId item, const WhoCatSet& others)
{
    return mDatabase.ChangeHeader([&] { return WriteMembership(item, others); });
}

// WriteMembership replaces the whole set, so the present members are joined to the new one first.
// Adding a member twice writes nothing.
Status RVWhoCatMgr::AddMember(WhoCatId group, WhoCatId name)
{
    return mDatabase.ChangeHeader([&] { return WriteMembership(group, MembershipsOf({group}) | WhoCatSet{name}); });
}

// The verdict holds only for the moment of the look; DeleteItem judges again inside its own write.
DeleteVerdict RVWhoCatMgr::CheckDelete(WhoCatId item)
{
    DeleteVerdict verdict = DeleteVerdict::Failed;
    const Status status = mDatabase.Look([&] {
        verdict = Judge(item);
        return Status::Ok;
    });
    return Failed(status) ? DeleteVerdict::Failed : verdict;
}

Status RVWhoCatMgr::CheckMembership(WhoCatId item, bool& hasEntries)
{
    return mDatabase.GetStore().Read([&] { hasEntries = HasEntries(item); });
}

Status RVWhoCatMgr::DeleteItem(WhoCatId item)
{
    return mDatabase.ChangeHeader([&] {
        if (Judge(item) != DeleteVerdict::Deletable)
            return Status::InUse;
        // The number will be given out again, so nothing may go on naming it.
        const Status status = WriteMembership(item, {});
        Store& store = mDatabase.GetStore();
        // No condition on the user: the rows of all users go. Judge has ruled out assigned ones,
        // so those left are hidden ones, which would keep a new item of this number out of
        // somebody's default search.
        store.Execute("DELETE FROM item_defaults WHERE kind = ? AND owner = ? AND number = ?", item.kind,
                      OwnerOf(item.kind), item.number);
        store.Execute("DELETE FROM items WHERE kind = ? AND owner = ? AND number = ?", item.kind, OwnerOf(item.kind),
                      item.number);
        return status;
    });
}

// Stored as what is left out, less the default assignment. With A, B and C in use, A chosen and B
// assigned by default, B and C are left out at first and only C is written as hidden.
Status RVWhoCatMgr::SetDefaultSearch(WhoCatSort sort, const WhoCatSet& items)
{
    const WhoCatSet leftOut = InUse(sort) - items; // of what the user has seen, not of what others added since
    return mDatabase.ChangeHeader([&] {
        WriteDefaults(sort, Role::Hidden, leftOut - GetDefaultAssignment(sort));
        return Status::Ok;
    });
}

Status RVWhoCatMgr::SetDefaultAssignment(WhoCatSort sort, const WhoCatSet& items)
{
    return mDatabase.ChangeHeader([&] {
        WriteDefaults(sort, Role::Assigned, items);
        // GetDefaultAssignment answers from memory, so the rows just written must be read back
        // before the hidden ones are trimmed by them. With no assignees chosen it answers the
        // user, who is then taken out of the hidden items as well.
        ReadLists();
        WriteDefaults(sort, Role::Hidden, mHidden - GetDefaultAssignment(sort));
        return Status::Ok;
    });
}

RecordLock RVWhoCatMgr::LockForAssign(WhoCatSort sort)
{
    return mDatabase.Lock(LockOf(sort), LockMode::Shared, kLockTries);
}

RecordLock RVWhoCatMgr::LockForSetup(WhoCatSort sort)
{
    return mDatabase.Lock(LockOf(sort), LockMode::Exclusive, kLockTries);
}

// Reads the lists first, as the name and number are chosen from memory. A plain assignee of that
// name is taken over with its number and description, so entries that name it now name the user. A
// user, a resource or a number fixed by the caller rules that out, and the name must then be made
// unique.
std::optional<UserNumber> RVWhoCatMgr::AddUserName(const QString& name, std::optional<UserNumber> number)
{
    constexpr WhoCatKind kKind = WhoCatKind::SharedWhoName;
    ReadLists();
    WhoCatDetails details = WithinLimits({.name = name});
    const WhoCatItem* known = Find(kKind, details.name);
    if (known && !number && !known->isUser && !known->isResource) {
        number = known->id.number;
        details = *known;
    } else {
        // The suffix counts towards the 12 characters: when ABCDEFGHIJKL is taken, ABCDEFGHIJK2 is
        // tried, then ABCDEFGHIJK3. A free name is left as it is.
        for (int copy = 2; Find(kKind, details.name); ++copy) {
            const QString suffix = QString::number(copy);
            details.name = RvosCopyField(name, WhoCatDetails::kMaxName - suffix.size()) + suffix;
        }
    }
    // FreeNumber passes over the reserved 0 and 1, so a caller who wants one of those must name
    // it.
    if (!number)
        number = FreeNumber(kKind);
    if (number)
        Insert(WhoOfUser(*number), details, true);
    return number;
}

// Only the group itself is stored. ReadMemberships works out its members from the users.
void RVWhoCatMgr::AddEveryoneGroup()
{
    Insert(kEveryoneGroup, {.name = LoadString(Str::EveryoneGroup)});
}

bool RVWhoCatMgr::MayChange(WhoCatKind kind) const
{
    return IsPersonal(kind) || CanModifyShared();
}

// Answers the lowest gap, so numbers of deleted items come back: with shared names 2, 3 and 5 in
// use, the next is 4. It relies on mInUse being up to date.
std::optional<int> RVWhoCatMgr::FreeNumber(WhoCatKind kind) const
{
    for (WhoCatId item{kind, 0}; item.IsValid(); ++item.number) {
        if (!mInUse.Contains(item) && !IsReserved(item))
            return item.number;
    }
    return std::nullopt;
}

// Writes the store only; mItems and mInUse learn of the item at the next ReadLists. REPLACE lets
// AddUserName turn an assignee's row into a user's.
void RVWhoCatMgr::Insert(WhoCatId item, const WhoCatDetails& details, bool isUser)
{
    mDatabase.GetStore().Execute(
        "REPLACE INTO items(kind, owner, number, name, description, is_resource, is_user) VALUES (?, ?, ?, ?, ?, ?, ?)",
        item.kind, OwnerOf(item.kind), item.number, details.name, details.description,
        details.isResource && IsSharedAssignee(item.kind), isUser);
}

// Works from either side: `item` may be a group with its members or a name with its groups. Only
// the difference is written: from A and B to B and C, A's row is deleted and C's added. A set that
// changes nothing needs no rights.
Status RVWhoCatMgr::WriteMembership(WhoCatId item, const WhoCatSet& others)
{
    const WhoCatItem* known = Find(item);
    if (!known)
        return Status::NotFound;
    const WhoCatSet wanted = others.Only(MembershipKind(item.kind)) & mInUse;
    if (wanted != known->membership && !MayChange(item.kind))
        return Status::NoSharedListRights;

    const auto write = [&](const char* sql, const WhoCatSet& changed) {
        for (const WhoCatId other : changed.Items()) {
            // A row is always keyed by the group, so the pair is turned round when the item is a
            // name.
            const auto [group, name] = IsGroup(item.kind) ? std::pair(item, other) : std::pair(other, item);
            // Membership of this group follows from being a user and has no rows, so changes to it
            // are passed over.
            if (group != kEveryoneGroup)
                mDatabase.GetStore().Execute(sql, group.kind, OwnerOf(group.kind), group.number, name.number);
        }
    };
    write("DELETE FROM item_members WHERE kind = ? AND owner = ? AND number = ? AND member = ?",
          known->membership - wanted);
    write("REPLACE INTO item_members(kind, owner, number, member) VALUES (?, ?, ?, ?)", wanted - known->membership);
    return Status::Ok;
}

void RVWhoCatMgr::WriteDefaults(WhoCatSort sort, Role role, const WhoCatSet& items)
{
    Store& store = mDatabase.GetStore();
    const UserNumber user = mDatabase.User().Number();
    // The kinds are bits, so one mask clears both the shared and the personal items of the sort.
    // An empty set leaves the role with no rows.
    store.Execute("DELETE FROM item_defaults WHERE user = ? AND role = ? AND kind & ?", user, role, KindsOf(sort));
    for (const WhoCatId item : (items.Only(sort) & mInUse).Items()) {
        store.Execute("INSERT INTO item_defaults(user, role, kind, owner, number) VALUES (?, ?, ?, ?, ?)", user, role,
                      item.kind, OwnerOf(item.kind), item.number);
    }
}

// The first obstacle found is the verdict. Reserved items and the everyone group are tested before
// existence, so they answer IsUser even when they are not in the lists.
DeleteVerdict RVWhoCatMgr::Judge(WhoCatId item)
{
    const WhoCatItem* known = Find(item);
    if (!MayChange(item.kind))
        return DeleteVerdict::NoRights;
    if (IsReserved(item) || item == kEveryoneGroup || (known && known->isUser))
        return DeleteVerdict::IsUser;
    if (!known)
        return DeleteVerdict::NoSuchItem;
    // Looks at the defaults of all users: a shared item that anybody assigns by default cannot be
    // deleted.
    if (mDatabase.GetStore().Scalar(
            "SELECT 1 FROM item_defaults WHERE role = ? AND kind = ? AND owner = ? AND number = ?", Role::Assigned,
            item.kind, OwnerOf(item.kind), item.number) != 0)
        return DeleteVerdict::InDefaultAssignment;
    return HasEntries(item) ? DeleteVerdict::HasEntries : DeleteVerdict::Deletable;
}

bool RVWhoCatMgr::HasEntries(WhoCatId item)
{
    Store& store = mDatabase.GetStore();
    if (store.Scalar("SELECT 1 FROM item_use WHERE kind = ? AND number = ? AND owner = ? LIMIT 1", item.kind,
                     item.number, OwnerOf(item.kind)) != 0)
        return true;
    if (item.kind != WhoCatKind::SharedWhoGroup)
        return false;

    // The next group of this number would inherit the rights that entries give to this one.
    SqlQuery row =
        store.Query("SELECT DISTINCT view_list, modify_list FROM entries WHERE ? IN (view_audience, modify_audience)",
                    Audience::Listed);
    // A row qualifies when either audience is Listed, but both lists are searched, so a group also
    // counts when it stands in the list that is not in force.
    while (row.Step()) {
        if ((WhoCatSet::FromBytes(row.Blob(0)) | WhoCatSet::FromBytes(row.Blob(1))).Contains(item))
            return true;
    }
    return false;
}
