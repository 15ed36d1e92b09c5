/*
 * Shows who may view and who may modify as two lists of states, for one entry or for a set of
 * changes to several. A picked row goes to mChoice, which may move the other right as well, and
 * both lists are then drawn again from it. Picking Shared first asks for the users and groups. The
 * record or template is written on OK, and mChanges tells which of the two is being edited.
 */
#include "search/RightsDialog.h"

#include "res/Strings.h"
#include "res/ids/WhoCat.h"
#include "rvdb/Database.h"
#include "search/PickListBox.h"
#include "search/whocat/Assignment.h"
#include "search/whocat/MultQuestion.h"
#include "workspace/Workspace.h"

#include <QCheckBox>

using namespace entry_rights;

namespace {

constexpr std::pair<RightState, StrId> kRows[] = {
    {RightState::Private, Str::RightsRowPrivate},
    {RightState::Shared, Str::RightsRowShared},
    {RightState::Everyone, Str::RightsRowEveryone},
    {RightState::Unchanged, Str::RightsRowUnchanged},
};

RightState StateAt(const PickListBox& list, int row)
{
    // The state is read from the item and not from the row number, because FillList may leave rows
    // out: in a view-only list, row 0 can be any state.
    return static_cast<RightState>(list.item(row)->data(Qt::UserRole).toInt());
}

void ShowState(PickListBox& list, RightState state)
{
    for (int row = 0; row < list.count(); ++row) {
        // This is the program's own selection; PickListBox does not select on a click.
        if (StateAt(list, row) == state)
            list.setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
}

} // namespace

MNRightsDialog::MNRightsDialog(QWidget* parent, EntryRecord& record, bool viewOnly)
    : MNDialog(Help::Rights, parent, Dlg::Rights), mRecord(&record), mViewOnly(viewOnly), mChoice(record.rights)
{
    SetChecked(MayDelete, record.rights.modifiersMayDelete);
    // Only the owner of the entry may decide whether modifiers can delete it.
    EnableControl(MayDelete, !viewOnly && record.owner == CurrentDatabase().User().Number());
    EnableControl(Ctl::Ok, !viewOnly);
}

MNRightsDialog::MNRightsDialog(QWidget* parent, EntryTemplate& changes)
    : MNDialog(Help::Rights, parent, Dlg::Rights), mChanges(&changes), mChoice(changes)
{
    auto& box = Control<QCheckBox>(MayDelete);
    // The third state stands for leaving the right to delete as it is in each entry, and CanClose
    // turns it back into an empty optional.
    box.setTristate();
    if (changes.modifiersMayDelete)
        box.setChecked(*changes.modifiersMayDelete);
    else
        box.setCheckState(Qt::PartiallyChecked);
}

void MNRightsDialog::HideDeleteBox()
{
    ShowControl(MayDelete, false);
}

void MNRightsDialog::SetupWindow()
{
    // The lists must have their rows before ShowStates can select one.
    FillList(ViewList, mChoice.View().state);
    FillList(ModifyList, mChoice.Modify().state);
    ShowStates();
    connect(&Control<PickListBox>(ViewList), &PickListBox::RowPicked, this, &MNRightsDialog::CmHandleViewLB);
    connect(&Control<PickListBox>(ModifyList), &PickListBox::RowPicked, this, &MNRightsDialog::CmHandleModifyLB);
    FocusControl(ViewList);
}

bool MNRightsDialog::CanClose()
{
    const Qt::CheckState mayDelete = Control<QCheckBox>(MayDelete).checkState();
    if (mChanges) {
        mChoice.StoreIn(*mChanges);
        mChanges->modifiersMayDelete =
            mayDelete == Qt::PartiallyChecked ? std::nullopt : std::optional(mayDelete == Qt::Checked);
    } else if (!mViewOnly) {
        mChoice.StoreIn(mRecord->rights, mRecord->owner);
        mRecord->rights.modifiersMayDelete = mayDelete == Qt::Checked;
    }
    return true;
}

void MNRightsDialog::CmHandleViewLB(int row)
{
    auto& list = Control<PickListBox>(ViewList);
    const RightState state = StateAt(list, row);
    // The picked row is shown at once, so that it is marked while further dialogs are open. If
    // those are cancelled, ShowStates below goes back to the state in mChoice.
    ShowState(list, state);
    // Shared opens its dialog in view-only mode too, so that the users and groups can be looked
    // at; other picks change nothing there.
    if (state == RightState::Shared)
        ShareViewing();
    else if (!mViewOnly)
        mChoice.ChooseView(state);
    ShowStates();
}

void MNRightsDialog::CmHandleModifyLB(int row)
{
    auto& list = Control<PickListBox>(ModifyList);
    const RightState state = StateAt(list, row);
    ShowState(list, state);
    if (state == RightState::Shared)
        ShareModifying();
    else if (!mViewOnly)
        mChoice.ChooseModify(state);
    ShowStates();
}

void MNRightsDialog::ShareViewing()
{
    // A copy is edited, so cancelling either dialog leaves the choice as it was.
    SetChange viewers = mChoice.View().listed;
    if (AskMode(viewers) && RunViewRightsDialog(this, viewers.items, mViewOnly))
        mChoice.ShareView(viewers);
}

void MNRightsDialog::ShareModifying()
{
    SetChange modifiers = mChoice.Modify().listed;
    // The present viewers are passed along with the modifiers.
    if (AskMode(modifiers) && RunModifyRightsDialog(this, modifiers.items, mChoice.View().listed.items, mViewOnly))
        mChoice.ShareModify(modifiers);
}

// For several entries the users and groups chosen are what is added, removed or put in place, so each choice
// starts from none, as the editor's category and assignee buttons do.
bool MNRightsDialog::AskMode(SetChange& change)
{
    // A single entry has no mode to ask for: its list is edited as it stands and replaces the old
    // one.
    if (!mChanges)
        return true;
    if (MNMultQuestion(this, WhoCatSort::Assignee, change.mode).Execute() != Ctl::Ok)
        return false;
    change.items = {};
    return true;
}

void MNRightsDialog::FillList(int id, RightState state)
{
    for (const auto& [rowState, text] : kRows) {
        // A view-only list has just the row of the current state, an editable entry has the first
        // three, and a template has all four.
        const bool isOffered = mViewOnly ? rowState == state : mChanges || rowState != RightState::Unchanged;
        if (isOffered) {
            // The item adds itself to the list given as its parent, which then owns it.
            auto* row = new QListWidgetItem(LoadString(text), &Control<PickListBox>(id));
            row->setData(Qt::UserRole, static_cast<int>(rowState));
        }
    }
}

void MNRightsDialog::ShowStates()
{
    // Both lists are refreshed after a pick in either: choosing Everyone for modifying, for
    // example, also moves viewing to Everyone.
    ShowState(Control<PickListBox>(ViewList), mChoice.View().state);
    ShowState(Control<PickListBox>(ModifyList), mChoice.Modify().state);
}
