/*
 * Checks the user's rights, then runs one dialog that serves both for adding and for changing a
 * category or an assignee. Whether mItem holds an id tells the two cases apart: it greys the type
 * and ownership, and makes Store modify instead of add. OK passes through CanClose, which checks
 * the name and calls Store. A membership chosen with the Membership button waits in mMembership
 * until then and is stored after the item itself.
 */
#include "search/whocat/AddModDialog.h"

#include "res/Strings.h"
#include "res/ids/Records.h"
#include "res/ids/WhoCat.h"
#include "rvdb/Database.h"
#include "rvos/Errors.h"
#include "search/whocat/MembershipDialogs.h"

#include <QAbstractButton>

using namespace add_mod_item;

std::optional<WhoCatId> AddWhoCatItem(QWidget* parent, MNDatabase& database, WhoCatSort sort, unsigned shownKinds)
{
    // Without personal items in the caller's lists only a shared item would be of use, and this
    // user may not make one.
    if ((shownKinds & WhoCatKinds::Personal) == 0 && !database.WhoCat().CanModifyShared()) {
        RVErrorRecord::ShowMessage(Str::NoRightsForItem, Box::Stop);
        return std::nullopt;
    }
    WhocatAddModDialog dialog(parent, database, sort);
    // The result of Execute is not looked at, because Item() holds the id as soon as Store has
    // added the item, even if the user then cancels after a failure to set its membership.
    dialog.Execute();
    return dialog.Item();
}

bool ModifyWhoCatItem(QWidget* parent, MNDatabase& database, WhoCatId item)
{
    if (!IsPersonal(item.kind) && !database.WhoCat().CanModifyShared()) {
        RVErrorRecord::ShowMessage(Str::NoRightsForItem, Box::Stop);
        return false;
    }
    if (IsReserved(item)) {
        RVErrorRecord::ShowMessage(Str::NameIsFixed, Box::Stop);
        return false;
    }
    // An id that the lists do not know runs no dialog and answers false.
    const WhoCatItem* known = database.WhoCat().Find(item);
    if (known)
        WhocatAddModDialog(parent, database, *known).Execute();
    return known != nullptr;
}

WhocatAddModDialog::WhocatAddModDialog(QWidget* parent, MNDatabase& database, WhoCatSort sort)
    : MNDialog(sort == WhoCatSort::Category ? Help::AddCategory : Help::AddAssignee, parent, Dlg::AddModWhoCat),
      mDatabase(database),
      mSort(sort)
{
    setWindowTitle(LoadString(Str::AddItemCaption));
    SetChecked(TypeName);
    SetChecked(Personal);
    OnCommand(Membership, [this] { CmMembership(); });
    connect(&Control<QAbstractButton>(Shared), &QAbstractButton::toggled, this, &WhocatAddModDialog::UpdateResourceBox);
}

WhocatAddModDialog::WhocatAddModDialog(QWidget* parent, MNDatabase& database, const WhoCatItem& item)
    : WhocatAddModDialog(parent, database, SortOf(item.id.kind))
{
    mItem = item.id;
    SetHelpContext(mSort == WhoCatSort::Category ? Help::ModifyCategory : Help::ModifyAssignee);
    setWindowTitle(LoadString(Str::ModifyItemCaption));
    SetControlText(Name, item.name);
    SetControlText(Description, item.description);
    SetChecked(IsGroup(item.id.kind) ? TypeGroup : TypeName);
    SetChecked(IsPersonal(item.id.kind) ? Personal : Shared);
    SetChecked(Resource, item.isResource);
}

void WhocatAddModDialog::SetupWindow()
{
    const RVWhoCatMgr& lists = mDatabase.WhoCat();
    // Type and ownership are part of the kind inside an item's id, so they can be chosen only
    // while there is no id yet. Without rights to the shared lists, a new item stays Personal.
    EnableControl(Type, !mItem);
    EnableControl(Ownership, !mItem && lists.CanModifyShared());
    ShowControl(Ownership, lists.HasSharedLists());
    ShowControl(Resource, lists.HasSharedLists() && mSort == WhoCatSort::Assignee);
    UpdateResourceBox();
    FocusControl(Name);
}

bool WhocatAddModDialog::CanClose()
{
    const WhoCatDetails details{ControlText(Name), ControlText(Description), IsChecked(Resource)};
    if (details.name.trimmed().isEmpty()) {
        FocusControl(Name);
        return false;
    }
    // Only categories are held to this, and letter case makes no difference.
    if (mSort == WhoCatSort::Category && details.name.compare(LoadString(Str::ValueNone), Qt::CaseInsensitive) == 0)
        return Refuse(Str::NoneIsReserved);

    const Status status = Store(details);
    if (status == Status::Duplicate)
        return Refuse(Str::DuplicateName);
    // Other input would not help against these two, so the dialog closes after the message. If it
    // was AddItem that refused, mItem is still empty and AddWhoCatItem answers nothing.
    if (status == Status::ListFull || status == Status::NoSharedListRights) {
        RVErrorRecord::ShowMessage(status == Status::ListFull ? Str::TooManyItems : Str::NoSharedItemRights);
        return true;
    }
    // Any other failure is told, and the dialog stays with what was typed.
    return Check(status);
}

Status WhocatAddModDialog::Store(const WhoCatDetails& details)
{
    RVWhoCatMgr& lists = mDatabase.WhoCat();
    const AddItemResult stored =
        mItem ? AddItemResult{lists.ModifyItem(*mItem, details), *mItem} : lists.AddItem(ChosenKind(), details);
    if (Failed(stored.status))
        return stored.status;

    // Kept before the membership is stored: if that step fails and the dialog stays open, the next
    // OK modifies this item instead of adding a second one.
    mItem = stored.item;
    // Without a fitting choice the membership is not written at all, so a stored one stays as it
    // was.
    const std::optional<WhoCatSet> membership = ChosenMembership();
    return membership ? lists.SetMembership(stored.item, *membership) : Status::Ok;
}

bool WhocatAddModDialog::Refuse(StrId reason)
{
    RVErrorRecord::ShowMessage(reason);
    FocusControl(Name);
    return false;
}

void WhocatAddModDialog::CmMembership()
{
    const WhoCatKind kind = ChosenKind();
    // Categories and personal assignees pass; for shared assignees the right to administer the
    // database is needed.
    if (mSort == WhoCatSort::Assignee && !IsPersonal(kind) && !mDatabase.CanAdminister()) {
        RVErrorRecord::ShowMessage(Str::MembershipNeedsManager, Box::Information);
        return;
    }

    const RVWhoCatMgr& lists = mDatabase.WhoCat();
    const WhoCatItem* stored = mItem ? lists.Find(*mItem) : nullptr;
    // Starts from a choice made earlier in this dialog, else from the stored membership, else from
    // nothing.
    WhoCatSet items = ChosenMembership().value_or(stored ? stored->membership : WhoCatSet());
    if (MembershipSelectionDialog(this, lists, kind, IsChecked(Resource), items).Execute() == Ctl::Ok)
        mMembership = {kind, IsChecked(Resource), items};
}

void WhocatAddModDialog::UpdateResourceBox()
{
    // Only a new shared item can be made a resource. Going back to Personal also clears the mark,
    // so that Store does not pass on a stale one.
    EnableControl(Resource, !mItem && IsChecked(Shared));
    if (!IsChecked(Shared))
        SetChecked(Resource, false);
}

WhoCatKind WhocatAddModDialog::ChosenKind() const
{
    return MakeWhoCatKind(mSort, IsChecked(Personal), IsChecked(TypeGroup));
}

std::optional<WhoCatSet> WhocatAddModDialog::ChosenMembership() const
{
    // A choice made for a name is passed over while Group is checked, but counts again once the
    // user returns to Name, because it is not discarded here.
    const bool suits =
        mMembership && mMembership->kind == ChosenKind() && mMembership->isResource == IsChecked(Resource);
    return suits ? std::optional(mMembership->items) : std::nullopt;
}
