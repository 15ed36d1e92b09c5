// The assignees and categories of the open database: the shared ones, and the user's personal ones, with the user's
// default search and default assignment. Every change is stored at once, whole or not at all.
#pragma once

#include "rvdb/EntryTypes.h"
#include "rvdb/RecordLock.h"
#include "rvdb/whocat/WhoCatSet.h"
#include "rvos/Status.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

class MNDatabase;

struct WhoCatDetails
{
    static constexpr int kMaxName = 12;
    static constexpr int kMaxDescription = 60;

    QString name; ///< unique within its kind, whatever the case
    QString description;
    bool isResource = false; ///< a room or a thing; for shared assignees only

    friend bool operator==(const WhoCatDetails&, const WhoCatDetails&) = default;
};

struct WhoCatItem : WhoCatDetails
{
    WhoCatId id;
    bool isUser = false;  ///< a shared assignee name whose number is a UserNumber
    WhoCatSet membership; ///< the members of a group; the groups of a name

    friend bool operator==(const WhoCatItem&, const WhoCatItem&) = default;
};

/// The shared group to which every user belongs.
inline constexpr WhoCatId kEveryoneGroup{WhoCatKind::SharedWhoGroup, 1};

/// The shared assignee name that stands for a user. That of kNonMember is in no set.
constexpr WhoCatId WhoOfUser(UserNumber user)
{
    return {WhoCatKind::SharedWhoName, user};
}

/// The first two shared assignee names stand for the supervisor and for the public, and never change.
constexpr bool IsReserved(WhoCatId item)
{
    return item.kind == WhoCatKind::SharedWhoName && item.number < 2;
}

struct AddItemResult
{
    Status status = Status::Ok; ///< or ListFull, NoSharedListRights, Duplicate, BadArgument for a blank name
    WhoCatId item;              ///< the new item; for Duplicate, the one that has the name
};

enum class DeleteVerdict { Failed = -1, NoRights = 1, IsUser, InDefaultAssignment, HasEntries, NoSuchItem, Deletable };

class RVWhoCatMgr
{
public:
    explicit RVWhoCatMgr(MNDatabase& database) : mDatabase(database) {}

    /// Reads the lists again. The database does so on opening and when it notices others' changes.
    Status LoadLists();
    void Clear();

    /// Pointers and references into the lists last until any user changes them: keep a WhoCatId instead.
    const std::vector<WhoCatItem>& Items(WhoCatKind kind) const; ///< by name, as RvosCompareStrings orders
    const WhoCatItem* Find(WhoCatId item) const;
    const WhoCatItem* Find(WhoCatKind kind, const QString& name) const;
    QString NameOf(WhoCatId item) const; ///< empty when there is no such item

    bool HasSharedLists() const;            ///< they are offered in a networked database only
    bool CanModifyShared() const;           ///< the supervisor and the database's manager may
    WhoCatSet InUse(WhoCatSort sort) const; ///< every item that is offered
    WhoCatSet UserItems() const;            ///< the names that are users, and the shared groups that are no resources
    WhoCatSet WithMembers(const WhoCatSet& items) const; ///< adds the members of its groups
    WhoCatSet WithGroups(const WhoCatSet& items) const;  ///< adds the groups of its names

    /// The names of a set whose personal items are `owner`'s, groups first. The user's own name is "Self", and the
    /// personal items of others are left out.
    QStringList Names(const WhoCatSet& items, UserNumber owner) const;
    /// For a column or a button: "None", the one name, or the first name and "...". At most 15 characters.
    QString ShortText(const WhoCatSet& items, UserNumber owner) const;
    /// For a report: at most `maxItems` names with commas between them; empty when there are none.
    QString FormatEntryItems(const WhoCatSet& items, UserNumber owner, int maxItems = 16) const;

    AddItemResult AddItem(WhoCatKind kind, const WhoCatDetails& details);
    /// Changes the name and the description. Duplicate, NoSharedListRights, NotFound, or BadArgument for a blank name.
    Status ModifyItem(WhoCatId item, const WhoCatDetails& details);
    /// `others` are items of MembershipKind(item.kind); anything else in it is ignored.
    Status SetMembership(WhoCatId item, const WhoCatSet& others);
    Status AddMember(WhoCatId group, WhoCatId name);

    DeleteVerdict CheckDelete(WhoCatId item);
    /// Whether any entry has the item.
    Status CheckMembership(WhoCatId item, bool& hasEntries);
    /// Status::InUse unless the verdict is Deletable. Hold LockForSetup around it, so that no open editor has the item.
    Status DeleteItem(WhoCatId item);

    /// It holds only items in use, includes the default assignment, and gains every new item.
    WhoCatSet GetDefaultSearch(WhoCatSort sort) const { return InUse(sort) - mHidden; }
    const WhoCatSet& LeftOutOfDefaultSearch() const { return mHidden; }
    bool IsDefaultSearchRestricted(WhoCatSort sort) const { return mHidden.Intersects(InUse(sort)); }
    Status SetDefaultSearch(WhoCatSort sort, const WhoCatSet& items);
    /// What a new entry gets. Until the user chooses assignees, it is the user.
    WhoCatSet GetDefaultAssignment(WhoCatSort sort) const;
    Status SetDefaultAssignment(WhoCatSort sort, const WhoCatSet& items);
    /// Whether the set holds nothing but default items, which nobody can delete.
    bool IsOnlyDefault(WhoCatSort sort, const WhoCatSet& items) const;

    /// Keep the lock for as long as it is needed; an empty one means that somebody else is in the way. Many can
    /// assign at once, and meanwhile nobody can delete an item.
    [[nodiscard]] RecordLock LockForAssign(WhoCatSort sort);
    [[nodiscard]] RecordLock LockForSetup(WhoCatSort sort);

    /// For the database, inside a write: gives a new member a name, and answers its number. An assignee of that name
    /// becomes the user. Nothing when the list is full.
    std::optional<UserNumber> AddUserName(const QString& name, std::optional<UserNumber> number = {});
    void AddEveryoneGroup();

private:
    enum class Role { Assigned, Hidden };

    UserNumber OwnerOf(WhoCatKind kind) const;
    bool MayChange(WhoCatKind kind) const;
    WhoCatSet MembershipsOf(const WhoCatSet& items) const;
    void ReadLists();
    std::optional<int> FreeNumber(WhoCatKind kind) const;
    void Insert(WhoCatId item, const WhoCatDetails& details, bool isUser = false);
    Status WriteMembership(WhoCatId item, const WhoCatSet& others);
    bool HasEntries(WhoCatId item);
    void WriteDefaults(WhoCatSort sort, Role role, const WhoCatSet& items);
    DeleteVerdict Judge(WhoCatId item);

    MNDatabase& mDatabase;
    std::map<WhoCatKind, std::vector<WhoCatItem>> mItems;
    std::map<WhoCatId, std::size_t> mPositions; ///< in mItems
    WhoCatSet mInUse;
    WhoCatSet mAssigned;
    WhoCatSet mHidden; ///< what the default search leaves out
};
