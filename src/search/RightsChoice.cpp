/*
 * Holds the rights to view and to modify as one choice and converts them from and to the stored
 * form, for a single entry or for a template of changes. Each Choose or Share call sets one right
 * and then adjusts the other where the two would conflict. The lists of users and groups are kept
 * while a state other than Shared is selected, and are left out on storing.
 */
#include "search/RightsChoice.h"

#include "rvdb/whocat/WhoCatMgr.h"

using Right = RightsChoice::Right;

namespace {

RightState StateOf(Audience audience)
{
    if (audience == Audience::Everyone)
        return RightState::Everyone;
    return audience == Audience::Listed ? RightState::Shared : RightState::Private;
}

Audience AudienceOf(RightState state)
{
    if (state == RightState::Everyone)
        return Audience::Everyone;
    return state == RightState::Shared ? Audience::Listed : Audience::Private;
}

Right RightOf(const Permission& permission)
{
    return {StateOf(permission.audience), {SetChange::Mode::Replace, permission.listed}};
}

Right RightOf(const std::optional<PermissionChange>& change)
{
    // A template without a change for this right starts as Unchanged.
    return change ? Right{StateOf(change->audience), change->listed} : Right{};
}

/// Whether the right's users and groups are ones that get it, and not ones that lose it.
bool Grants(const Right& right)
{
    return right.state == RightState::Shared && right.listed.mode != SetChange::Mode::Deselect;
}

PermissionChange ChangeOf(const Right& right)
{
    // A list left over from trying out Shared must not be stored with another audience, so it is
    // replaced by an empty one.
    return {AudienceOf(right.state), right.state == RightState::Shared ? right.listed : SetChange()};
}

/// The viewers as they are stored.
PermissionChange ViewWithModifiers(const Right& view, const Right& modify)
{
    // Modifiers are added to the viewers on storing: viewers A and modifiers B are stored as
    // viewers A and B. Lists that take rights away are not merged, since they name the users who
    // lose the right.
    if (modify.state == RightState::Everyone)
        return {Audience::Everyone, {}};
    PermissionChange change = ChangeOf(view);
    if (Grants(view) && Grants(modify))
        change.listed.items |= modify.listed.items;
    return change;
}

} // namespace

RightsChoice::RightsChoice(const EntryRights& rights) : mView(RightOf(rights.view)), mModify(RightOf(rights.modify)) {}

RightsChoice::RightsChoice(const EntryTemplate& changes)
    : mView(RightOf(changes.view)), mModify(RightOf(changes.modify))
{
}

void RightsChoice::ChooseView(RightState state)
{
    mView.state = state;
    // Nobody else can modify what only the owner may view. The list of modifiers is kept in case
    // Shared is chosen again.
    if (state == RightState::Private)
        mModify.state = RightState::Private;
}

void RightsChoice::ChooseModify(RightState state)
{
    mModify.state = state;
    if (state == RightState::Everyone)
        mView.state = RightState::Everyone;
}

void RightsChoice::ShareView(const SetChange& viewers)
{
    mView = {RightState::Shared, viewers};
    // When everyone could modify, the modifiers shrink to the new viewers. Otherwise a replacing
    // list keeps only those who still view, so modifiers A and B with viewers B and C leave B, and
    // a removing list takes its users from the modifiers too. A list that itself removes modifiers
    // stays as it is.
    if (mModify.state == RightState::Everyone)
        mModify = mView;
    else if (mModify.listed.mode == SetChange::Mode::Deselect)
        return;
    else if (viewers.mode == SetChange::Mode::Replace)
        mModify.listed.items &= viewers.items;
    else if (viewers.mode == SetChange::Mode::Deselect)
        mModify.listed.items -= viewers.items;
}

void RightsChoice::ShareModify(const SetChange& modifiers)
{
    mModify = {RightState::Shared, modifiers};
    // Viewing has to open up along with modifying. The modifiers join any viewers kept from an
    // earlier Shared state, under the mode of the new list.
    if (mView.state == RightState::Private) {
        mView.state = RightState::Shared;
        mView.listed.mode = modifiers.mode;
        mView.listed.items |= modifiers.items;
    } else if (Grants(mView) && Grants(mModify)) {
        mView.listed.items |= modifiers.items;
    }
}

void RightsChoice::StoreIn(EntryRights& rights, UserNumber owner) const
{
    const PermissionChange view = ViewWithModifiers(mView, mModify);
    const PermissionChange modify = ChangeOf(mModify);
    rights.view = {view.audience, view.listed.items};
    rights.modify = {modify.audience, modify.listed.items};
    // The owner is put on both lists whatever was chosen, except that viewing by everyone needs no
    // entry for the owner.
    rights.view.listed.Set(WhoOfUser(owner), view.audience != Audience::Everyone);
    rights.modify.listed.Set(WhoOfUser(owner));
}

void RightsChoice::StoreIn(EntryTemplate& changes) const
{
    // An empty optional means no change, so earlier contents are reset first and a right that is
    // Unchanged stays empty.
    changes.view.reset();
    changes.modify.reset();
    if (mView.state != RightState::Unchanged)
        changes.view = ViewWithModifiers(mView, mModify);
    if (mModify.state != RightState::Unchanged)
        changes.modify = ChangeOf(mModify);
}
