/*
 * Copies the search settings into the controls and, on OK, back again; the replacing itself is
 * left to the caller.
 */
#include "editor/dialogs/ReplaceTextDialog.h"

#include "res/ids/Editor.h"

using namespace replace_text;

EditorReplaceTextDialog::EditorReplaceTextDialog(QWidget* parent, SearchSettings& settings)
    : MNDialog(Help::ReplaceText, parent, Dlg::ReplaceText), mSettings(settings)
{
}

void EditorReplaceTextDialog::SetupWindow()
{
    SetControlText(What, mSettings.replaceWhat);
    SetControlText(With, mSettings.replaceWith);
    // Ticked afresh each time, whatever the settings hold from the last replacement.
    SetChecked(Verify);
    SetChecked(Case, mSettings.caseSensitive);
    FocusControl(What);
}

void EditorReplaceTextDialog::CmOk()
{
    // With both fields empty there is nothing to do, so OK counts as Cancel and the settings stay
    // as they were.
    if (ControlText(What).isEmpty() && ControlText(With).isEmpty())
        return EndDialog(Ctl::Cancel);
    mSettings.replaceWhat = ControlText(What);
    mSettings.replaceWith = ControlText(With);
    mSettings.verify = IsChecked(Verify);
    mSettings.caseSensitive = IsChecked(Case);
    EndDialog(Ctl::Ok);
}
