/*
 * Supplies the texts for setting up and choosing categories, assignees and groups, and for
 * granting rights to them. Most rows are complete as they stand; a few captions and the deletion
 * question take one string. The table is private to this file, so the texts reach their users
 * through its construction and are looked up by identifier.
 */
#include "res/ids/WhoCat.h"

#include "res/Strings.h"

namespace {

// Keep the refusals to delete apart, since each tells the user a different obstacle: a user of
// that name, any user's Default Assignment, one's own, or entries that are still assigned. Search
// and setup captions take the kind of item, so "Category" gives "Search By Category" and "Category
// - Setup". The deletion question takes a name and adds its own question mark.
const StringTable kStrings{
    {Str::TooManyItems, "Maximum number of entries reached."},
    {Str::NoSharedItemRights, "You do not have rights to add/modify shared items."},
    {Str::DuplicateName, "Duplicate name"},
    {Str::NoneIsReserved, "None is a reserved name."},
    {Str::NoRightsForItem, "You do not have modify rights for this item"},
    {Str::NameIsFixed, "This name cannot be modified"},
    {Str::ItemIsUser, "Can't delete name that is associated with a user."},
    {Str::ItemInAnyDefault, "Can't delete item that is part of any user's Default Assignment."},
    {Str::ItemInOwnDefault, "Can't delete item that is part of your Default Assignment."},
    {Str::ItemHasEntries, "Can't delete item that has one or more entries assigned to it."},
    {Str::DefaultAssignmentStays, "Cannot deselect Default Assignment items."},
    {Str::BecomesDefaultSearch, "Current selection will become your Default Search."},
    {Str::BecomesDefaultAssignment, "Current selection will become your Default Assignment."},
    {Str::MessageAlreadySent, "Cannot retract message already sent.  Arrows reinstated."},
    {Str::MembershipNeedsManager,
     "Shared assignee group membership can be specified only by the Supervisor and the Database Manager."},
    {Str::BalloonAddItem, "Add a new item or group"},
    {Str::BalloonModifyItem, "Modify current item or group."},
    {Str::BalloonDeleteItem, "Delete current term or group."},

    {Str::CategoryWord, "Category"},
    {Str::AssigneeWord, "Assignee"},
    {Str::SearchByCaption, "Search By %s"},
    {Str::ItemSetupCaption, "%s - Setup"},
    {Str::CategoryAssignmentCaption, "Category Assignment"},
    {Str::RemoveCategoriesCaption, "Remove Categories"},
    {Str::AssignToCaption, "Assign To"},
    {Str::RemoveAssigneesCaption, "Remove Assignees"},
    {Str::ViewingRightsCaption, "Viewing Rights"},
    {Str::ModifyRightsCaption, "Modify Rights"},
    {Str::SendToCaption, "Send To"},
    {Str::NotifyCaption, "Notify"},
    {Str::AddItemCaption, "Add"},
    {Str::ModifyItemCaption, "Modify"},
    {Str::MembersOfCaption, "Select from members of %s"},
    {Str::DeleteItemQuestion, "Delete %s?"},
    {Str::GroupOfItems, "Group"},

    {Str::RightsRowPrivate, "Private"},
    {Str::RightsRowShared, "Shared..."},
    {Str::RightsRowEveryone, "Everyone"},
    {Str::RightsRowUnchanged, "Unchanged"},
};

} // namespace
