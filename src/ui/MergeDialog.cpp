/*
 * Swaps pages of controls in and out of a dialog's frames and connects each page's buttons to the
 * handlers of the dialog.
 */
#include "ui/MergeDialog.h"

#include "platform/templates/PageFrame.h"

MNMergeDialog::MNMergeDialog(QWidget* parent, DlgId templateId, HelpId helpContext)
    : MNDialog(helpContext, parent, templateId)
{
}

bool MNMergeDialog::MergeControlsIntoDlg(int frameId, DlgId page)
{
    auto* frame = FindControl<PageFrame>(frameId);
    const DialogTemplate* pageTemplate = AllDialogs().Find(page);
    if (!frame || !pageTemplate)
        return false;

    frame->ShowPage(*pageTemplate);
    // Only the page is passed, since the dialog's own buttons are already connected.
    ConnectButtons(*frame->Page());
    return true;
}

void MNMergeDialog::DestroyControlsInChangeableArea(int frameId)
{
    if (auto* frame = FindControl<PageFrame>(frameId))
        frame->RemovePage();
}
