/*
 * Shows a list of items and writes the user's choice back into the caller's set. The base class
 * wires the list and its buttons; each derived constructor works out which items to show and
 * passes them to Offer, which fills the rows and selects those already in the set. CanClose merges
 * the rows back. The set is held by reference, so it must outlive the dialog.
 */
#include "search/whocat/MembershipDialogs.h"

#include "res/Strings.h"
#include "res/ids/WhoCat.h"

using namespace item_members;

MembershipDialogBase::MembershipDialogBase(HelpId helpContext, QWidget* parent, DlgId templateId,
                                           const RVWhoCatMgr& lists, const WhoCatListOptions& options,
                                           WhoCatSet& selection)
    : MNDialog(helpContext, parent, templateId), mList(Control<MNWhoCatListBox>(List)), mSelection(selection)
{
    mList.Attach(lists, options);
    connect(&mList, &PickListBox::RowPicked, &mList, &MNWhoCatListBox::ToggleRow);
    OnCommand(All, [this] { mList.ShowSelection(mList.Items()); });
    OnCommand(None, [this] { mList.ShowSelection({}); });
    // ToggleRow ignores clicks in a read-only list by itself; All and None go through
    // ShowSelection instead, so they have to be disabled.
    for (const int id : std::initializer_list<int>{Ctl::Ok, All, None, GroupName})
        EnableControl(id, !options.readOnly);
    FocusControl(List);
}

void MembershipDialogBase::Offer(const WhoCatSet& items)
{
    mList.Fill(items);
    mList.ShowSelection(mSelection);
}

bool MembershipDialogBase::CanClose()
{
    // Only what was offered is replaced: with {A, B} in the set, rows B and C, and C alone
    // selected, A is kept, B goes and the result is {A, C}.
    mSelection = (mSelection - mList.Items()) | mList.Selection();
    return true;
}

MembershipSelectionDialog::MembershipSelectionDialog(QWidget* parent, const RVWhoCatMgr& lists, WhoCatKind kind,
                                                     bool isResource, WhoCatSet& membership)
    : MembershipDialogBase(Help::ItemMembership, parent, Dlg::ItemMembership, lists, {}, membership)
{
    WhoCatSet others;
    for (const WhoCatItem& other : lists.Items(MembershipKind(kind)))
        others.Set(other.id, other.isResource == isResource);
    Offer(others);
}

GroupMembersSelectionDialog::GroupMembersSelectionDialog(QWidget* parent, const MNWhoCatListBox& source, WhoCatId group,
                                                         WhoCatSet& selection)
    : MembershipDialogBase(Help::GroupMembers, parent, Dlg::GroupMembers, source.Lists(), source.Options(), selection),
      mGroup(group)
{
    // The group itself is no row here, and members that the calling list does not show are
    // dropped.
    Offer((source.Lists().WithMembers({group}) - WhoCatSet{group}) & source.Items());

    QString name = source.Lists().NameOf(group);
    if (source.Options().groupsSelectable) {
        // A single & in a control's text marks a shortcut letter, so R&D is passed as R&&D; the
        // window title takes the name as it is.
        SetControlText(GroupName, name.replace("&", "&&"));
        SetChecked(GroupName, selection.Contains(group));
    } else {
        ShowControl(GroupName, false);
        setWindowTitle(FormatString(Str::MembersOfCaption, name));
    }
}

bool GroupMembersSelectionDialog::CanClose()
{
    // The group is not among the rows, so the merge in the base class leaves this choice alone.
    Selection().Set(mGroup, IsChecked(GroupName));
    return MembershipDialogBase::CanClose();
}

CurrentSelectionDialog::CurrentSelectionDialog(QWidget* parent, const RVWhoCatMgr& lists,
                                               const WhoCatListOptions& options, WhoCatSet& selection)
    : MembershipDialogBase(Help::CurrentItemSelection, parent, Dlg::CurrentItemSelection, lists, options, selection)
{
    // Set and rows start out the same, so after the merge just the rows still selected remain.
    Offer(selection);
}
