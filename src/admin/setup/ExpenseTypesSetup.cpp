/*
 * Loads the expense type labels into a run of edits on opening, and on OK reads them all back and
 * saves them.
 */
#include "admin/setup/ExpenseTypesSetup.h"

#include "admin/setup/LabelEdits.h"
#include "platform/CursorScope.h"
#include "res/Strings.h"
#include "res/ids/Setup.h"
#include "rvos/Errors.h"
#include "workspace/Workspace.h"

using namespace expense_types_setup;

MNExpenseTypesSetup::MNExpenseTypesSetup(QWidget* parent)
    : MNDialog(Help::ExpenseTypesSetup, parent, Dlg::ExpenseTypesSetup), mTypes(CurrentDatabase())
{
}

void MNExpenseTypesSetup::SetupWindow()
{
    // Must not go on without the labels: the edits would be blank, and OK would save those blanks
    // over the stored ones.
    if (!Check(mTypes.Load(), LoadString(Str::ReadingSetup))) {
        CmCancel();
        return;
    }
    FillLabelEdits(*this, FirstLabel, mTypes);
    FocusControl(FirstLabel);
}

bool MNExpenseTypesSetup::CanClose()
{
    const CursorScope hourglass;
    ReadLabelEdits(*this, FirstLabel, mTypes);
    return Check(mTypes.Save(), LoadString(Str::SavingLabels));
}
