/*
 * Carries out the commands that add, change and delete items and that show or store the user's
 * defaults. Item commands work on the caret's row in the focused list, the commands that set a
 * default on the selected rows. Where a command here locks the user record, it unlocks it again
 * before returning, and the lists are then refilled or reselected from what is stored.
 * UpdateItemButtons follows the focus, so that Modify and Delete are enabled only when there is a
 * row for them.
 */
#include "search/whocat/SetupDialog.h"

#include "res/Strings.h"
#include "res/ids/WhoCat.h"
#include "rvdb/Database.h"
#include "rvos/Errors.h"
#include "search/whocat/AddModDialog.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QScopeGuard>

using namespace whocat;

namespace {

constexpr int kLockTries = 3;

std::optional<StrId> RefusalOf(DeleteVerdict verdict, bool hasSharedLists)
{
    switch (verdict) {
    case DeleteVerdict::NoRights:
        return Str::NoRightsForItem;
    case DeleteVerdict::IsUser:
        return Str::ItemIsUser;
    case DeleteVerdict::InDefaultAssignment:
        return hasSharedLists ? Str::ItemInAnyDefault : Str::ItemInOwnDefault;
    case DeleteVerdict::HasEntries:
        return Str::ItemHasEntries;
    default:
        // A verdict without a case above yields no text, and CmDelete then shows no message.
        return std::nullopt;
    }
}

} // namespace

void RunWhocatSetupDialog(QWidget* parent, WhoCatSort sort)
{
    WhocatSetupDialog(parent, sort).Execute();
}

WhocatSetupDialog::WhocatSetupDialog(QWidget* parent, WhoCatSort sort)
    : WhocatDialog(sort == WhoCatSort::Category ? Help::CategorySetup : Help::AssigneeSetup, parent, Dlg::WhoCatSetup,
                   CurrentDatabase(), {sort})
{
    setWindowTitle(FormatString(Str::ItemSetupCaption, SortName()));
    OnListCommand(Add, [this] { CmAdd(); });
    OnListCommand(Modify, [this] { CmModify(); });
    OnListCommand(Delete, [this] { CmDelete(); });
    OnListCommand(ShowDefaultAssignment, [this] { CmShowDefaultAssignment(); });
    OnListCommand(SetDefaultAssignment, [this] { CmSetDefaultAssignment(); });
    OnListCommand(ShowDefaultSearch, [this] { CmShowDefaultSearch(); });
    OnListCommand(SetDefaultSearch, [this] { CmSetDefaultSearch(); });
    // The signal comes from the application because the buttons depend on which of the dialog's
    // controls has the focus, not on one list alone.
    connect(qApp, &QApplication::focusChanged, this, &WhocatSetupDialog::UpdateItemButtons);
}

WhocatSetupDialog::~WhocatSetupDialog()
{
    // Qt would cut this connection by itself only in the QObject destructor. Focus can still move
    // while the child widgets are destroyed, and UpdateItemButtons would then run on a dialog
    // whose own part is already gone.
    qApp->disconnect(this);
}

void WhocatSetupDialog::SetupWindow()
{
    WhocatDialog::SetupWindow();
    // The signal reports later changes only, so the buttons get their first state here.
    UpdateItemButtons();
}

void WhocatSetupDialog::SelectionStateChanged(SelectionState state)
{
    WhocatDialog::SelectionStateChanged(state);
    // Neither default of an assignee list may be set from an empty selection; for categories an
    // empty one is allowed.
    if (Sort() == WhoCatSort::Assignee) {
        EnableControl(SetDefaultAssignment, state != SelectionState::None);
        EnableControl(SetDefaultSearch, state != SelectionState::None);
    }
}

void WhocatSetupDialog::CmAdd()
{
    const std::optional<WhoCatId> item = AddWhoCatItem(this, Database(), Sort(), ShownKinds());
    // The new item has no row until the lists are refilled, so the caret can move to it only
    // afterwards. The refill takes place even when no item comes back.
    Refresh();
    if (item)
        MoveCaretTo(*item);
}

void WhocatSetupDialog::CmModify()
{
    // After a refusal the user's selection stays as it was.
    const std::optional<WhoCatId> item = FocusedList().CaretItem();
    if (item && ModifyWhoCatItem(this, Database(), *item))
        Refresh();
}

void WhocatSetupDialog::CmDelete()
{
    const std::optional<WhoCatId> item = FocusedList().CaretItem();
    if (!item)
        return;
    // A record locked by someone else is a passing state and is shown as information; the other
    // refusals are warnings.
    if (const std::optional<StrId> refusal = DeleteItem(*item))
        RVErrorRecord::ShowMessage(*refusal, refusal == Str::RecordLocked ? Box::Information : Box::Warning);
    // Refresh would clear the selection after a refusal too. DeleteItem clears it itself once the
    // user has agreed to the deletion.
    Fill();
    UpdateItemButtons();
}

// Answers why it cannot be done, to be said once the locks are given back.
std::optional<StrId> WhocatSetupDialog::DeleteItem(WhoCatId item)
{
    const RecordLock lock = WhoCat().LockForSetup(Sort());
    if (!lock.IsHeld())
        return Str::RecordLocked;
    MNUserRecord& user = Database().User();
    if (Failed(user.LockForUpdate()))
        return std::nullopt;
    // Declared after the setup lock, so on every return from here on the user record is released
    // first and the setup lock second.
    const auto unlock = qScopeGuard([&] { user.Unlock(); });

    // The check runs under both locks, and they stay held while the question is on the screen, so
    // others who need the same locks cannot make the verdict outdated before the deletion.
    const DeleteVerdict verdict = WhoCat().CheckDelete(item);
    if (verdict != DeleteVerdict::Deletable)
        return RefusalOf(verdict, WhoCat().HasSharedLists());
    if (::Accepted(RVErrorRecord::ShowText(FormatString(Str::DeleteItemQuestion, WhoCat().NameOf(item)), Box::YesNo))) {
        Check(WhoCat().DeleteItem(item));
        ShowSelection({});
    }
    return std::nullopt;
}

void WhocatSetupDialog::CmShowDefaultAssignment()
{
    ShowSelection(WhoCat().GetDefaultAssignment(Sort()));
}

void WhocatSetupDialog::CmSetDefaultAssignment()
{
    if (!::Accepted(RVErrorRecord::ShowMessage(Str::BecomesDefaultAssignment, Box::OkCancel)))
        return;
    // Entries always have an assignee.
    if (Sort() == WhoCatSort::Assignee && Selection().IsEmpty())
        return;
    MNUserRecord& user = Database().User();
    if (Failed(user.LockForUpdate()))
        return;

    // The status is kept aside so that the record is already unlocked when Check deals with a
    // failure.
    const Status status = WhoCat().SetDefaultAssignment(Sort(), Selection());
    user.Unlock();
    Check(status);
    // Reads the default back, so the lists show what is stored and not merely what was selected.
    CmShowDefaultAssignment();
}

void WhocatSetupDialog::CmShowDefaultSearch()
{
    ShowSelection(WhoCat().GetDefaultSearch(Sort()));
}

void WhocatSetupDialog::CmSetDefaultSearch()
{
    const bool isCategory = Sort() == WhoCatSort::Category;
    if (!::Accepted(RVErrorRecord::ShowMessage(Str::BecomesDefaultSearch, isCategory ? Box::YesNo : Box::Information)))
        return;
    MNUserRecord& user = Database().User();
    if (const Status status = user.LockForUpdate(kLockTries); Failed(status)) {
        if (status == Status::Locked)
            RVErrorRecord::ShowMessage(Str::RecordLocked,
                                       {isCategory ? MessageIcon::Question : MessageIcon::Information});
        else
            Check(status);
        return;
    }

    // What others have added since the lists were filled is not left out by this choice.
    const WhoCatSet leftOut = Items() - Selection();
    // With A, B and C listed and C not selected, leftOut is {C}. If D has come into use meanwhile,
    // the search becomes {A, B, D}, and not just the selected {A, B}.
    const WhoCatSet search = WhoCat().InUse(Sort()) - leftOut;
    const bool changed = search != WhoCat().GetDefaultSearch(Sort()); // else the record is given back unwritten
    const Status status = changed ? WhoCat().SetDefaultSearch(Sort(), search) : Status::Ok;
    user.Unlock();
    // Said only after the change has been stored: an item dropped from the default search can
    // still be in the default assignment, which this command does not touch.
    if (changed && Check(status) && leftOut.Intersects(WhoCat().GetDefaultAssignment(Sort())))
        RVErrorRecord::ShowMessage(Str::DefaultAssignmentStays);
    // Filled first, so that items added by others have rows before the new default is selected.
    Fill();
    CmShowDefaultSearch();
}

// The selection is emptied before the rows change, and the buttons come last because they depend
// on the row counts.
void WhocatSetupDialog::Refresh()
{
    ShowSelection({});
    Fill();
    UpdateItemButtons();
}

// Modify and Delete work on the caret's row, which is only seen while a list has the focus.
void WhocatSetupDialog::UpdateItemButtons()
{
    // This is the dialog's own focus child, which Qt remembers even while another window is
    // active.
    const QWidget* focus = focusWidget();
    // Clicking one of these buttons can move the focus to it. Disabling it at that moment would
    // lose the click, so both keep the state they had under the last list.
    if (focus == FindControl(Modify) || focus == FindControl(Delete))
        return;
    // The cast gives null for any other control and for no focus at all, which disables both
    // buttons just as an empty list does.
    const auto* list = qobject_cast<const MNWhoCatListBox*>(focus);
    EnableControl(Modify, list && list->count() > 0);
    EnableControl(Delete, list && list->count() > 0);
}
