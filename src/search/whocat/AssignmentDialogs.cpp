/*
 * Turns the general two-list dialog into choosers that write a result back. The constructors
 * settle caption, kinds and filter, and hand a reference to the caller's set down to the base;
 * SetupWindow shows that set as the selection and CanClose writes the selection into it. Being
 * held by reference, the set must outlive the dialog. The recipients dialog has its own CanClose,
 * since earlier recipients have to stay in the record.
 */
#include "search/whocat/AssignmentDialogs.h"

#include "res/Strings.h"
#include "res/ids/WhoCat.h"
#include "rvdb/Database.h"
#include "rvos/Errors.h"
#include "search/whocat/AddModDialog.h"
#include "workspace/Workspace.h"

namespace {

StrId CaptionOf(WhoCatSort sort, SetChange::Mode mode = SetChange::Mode::Replace)
{
    const bool removes = mode == SetChange::Mode::Deselect;
    if (sort == WhoCatSort::Category)
        return removes ? Str::RemoveCategoriesCaption : Str::CategoryAssignmentCaption;
    return removes ? Str::RemoveAssigneesCaption : Str::AssignToCaption;
}

/// The personal items of an entry are its owner's, and no other user gets to see them.
unsigned KindsShownOf(const EntryRecord& record)
{
    const MNDatabase& database = CurrentDatabase();
    // Without shared lists an entry never counts as foreign, whatever its owner field holds.
    const bool isForeign = database.WhoCat().HasSharedLists() && record.owner != database.User().Number();
    return isForeign ? WhoCatKinds::Shared : WhoCatKinds::Personal | WhoCatKinds::Shared;
}

WhoCatSet UsersAndGroups()
{
    return CurrentDatabase().WhoCat().UserItems();
}

} // namespace

WhocatAssignmentDialog::WhocatAssignmentDialog(HelpId helpContext, QWidget* parent, StrId caption,
                                               const Contents& contents, WhoCatSet& items)
    : WhocatDialog(helpContext, parent, Dlg::WhoCatAssignment, CurrentDatabase(), contents), mItems(items)
{
    setWindowTitle(LoadString(caption));
    for (const int id : std::initializer_list<int>{Ctl::Ok, whocat::Add, whocat::IncludeViewers})
        EnableControl(id, !IsReadOnly());
}

void WhocatAssignmentDialog::SetupWindow()
{
    WhocatDialog::SetupWindow();
    // Only after the base has filled the lists, as there are no rows to select before.
    ShowSelection(mItems);
}

bool WhocatAssignmentDialog::CanClose()
{
    // Kinds that the lists do not show pass through untouched. If the set holds personal A and
    // shared B, and only shared items are shown, choosing C instead of B gives A and C.
    if (!IsReadOnly())
        mItems = (mItems - mItems.Only(ShownKinds())) | Selection();
    return true;
}

ItemAssignmentDialog::ItemAssignmentDialog(QWidget* parent, WhoCatSort sort, EntryRecord& record, bool readOnly)
    : ItemAssignmentDialog(parent, CaptionOf(sort),
                           {.sort = sort, .kinds = KindsShownOf(record), .options = {.readOnly = readOnly}},
                           sort == WhoCatSort::Category ? record.categories : record.assignees)
{
}

ItemAssignmentDialog::ItemAssignmentDialog(QWidget* parent, WhoCatSort sort, SetChange& change)
    : ItemAssignmentDialog(parent, CaptionOf(sort, change.mode), {sort}, change.items)
{
    EnableControl(whocat::ShowSelection, false);
}

ItemAssignmentDialog::ItemAssignmentDialog(QWidget* parent, StrId caption, const Contents& contents, WhoCatSet& items)
    : WhocatAssignmentDialog(contents.sort == WhoCatSort::Category ? Help::CategoryAssignment
                                                                   : Help::AssigneeAssignment,
                             parent, caption, contents, items)
{
    ShowControl(whocat::Add, true);
    OnListCommand(whocat::Add, [this] { CmAdd(); });
}

void ItemAssignmentDialog::SelectionStateChanged(SelectionState state)
{
    WhocatAssignmentDialog::SelectionStateChanged(state);
    // An assignee must stay chosen, so OK is greyed when none is, while categories may be left
    // empty. Lists without rows report All, not None, and leave OK enabled.
    if (Sort() == WhoCatSort::Assignee)
        EnableControl(Ctl::Ok, !IsReadOnly() && state != SelectionState::None);
}

void ItemAssignmentDialog::CmAdd()
{
    if (const std::optional<WhoCatId> item = AddWhoCatItem(this, Database(), Sort(), ShownKinds())) {
        // The new item has no row until the lists are filled again. Fill keeps the current
        // selection, to which the item is then added; the caret follows last, since it too needs
        // the row.
        Fill();
        ShowSelection(Selection() | WhoCatSet{*item});
        MoveCaretTo(*item);
    }
}

RightsAssignmentDialog::RightsAssignmentDialog(QWidget* parent, WhoCatSet& listed,
                                               const std::optional<WhoCatSet>& viewers, bool readOnly)
    : WhocatAssignmentDialog(
          Help::RightsAssignment, parent, viewers ? Str::ModifyRightsCaption : Str::ViewingRightsCaption,
          {WhoCatSort::Assignee, WhoCatKinds::Shared, UsersAndGroups(), {.readOnly = readOnly}}, listed)
{
    if (viewers) {
        ShowControl(whocat::IncludeViewers, true);
        // Adds to what is selected and takes nothing away. The handler holds its own copy of the
        // viewers, and those without a row are passed over.
        OnListCommand(whocat::IncludeViewers, [this, viewers] { ShowSelection(Selection() | *viewers); });
    }
}

MailToAssignmentDialog::MailToAssignmentDialog(QWidget* parent, EntryRecord& record, const WhoCatSet& sentTo,
                                               const MNWhoCatPaint& painter, bool readOnly)
    : WhocatAssignmentDialog(Help::MailToAssignment, parent,
                             record.type == EntryType::Schedule ? Str::NotifyCaption : Str::SendToCaption,
                             {WhoCatSort::Assignee,
                              WhoCatKinds::Shared,
                              UsersAndGroups() - WhoCatSet{WhoOfUser(record.owner)},
                              {.readOnly = readOnly, .groupsSelectable = false, .painter = &painter}},
                             record.mailTo),
      mRecord(record),
      mSentTo(sentTo)
{
}

// Replaces the base's way of storing: the record gets the selected names plus all earlier
// recipients. If the message went to A and B and the user leaves B and C selected, the user is
// told, and A, B and C are stored. The dialog closes all the same.
bool MailToAssignmentDialog::CanClose()
{
    if (IsReadOnly())
        return true;
    if (!Selection().ContainsAll(mSentTo))
        RVErrorRecord::ShowMessage(Str::MessageAlreadySent, Box::Stop);
    mRecord.mailTo = Selection().Only(WhoCatKinds::Names) | mSentTo;
    return true;
}
