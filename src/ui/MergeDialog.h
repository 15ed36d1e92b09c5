// A dialog with changeable areas: each Frame of its template shows one page template at a time.
#pragma once

#include "ui/Dialog.h"

class MNMergeDialog : public MNDialog
{
    Q_OBJECT

public:
    MNMergeDialog(QWidget* parent, DlgId templateId, HelpId helpContext = Help::Contents);

    /// Builds the page's controls in the frame, where they are found by id like the dialog's own. Answers false, and
    /// changes nothing, when there is no such frame or page.
    bool MergeControlsIntoDlg(int frameId, DlgId page);

    void DestroyControlsInChangeableArea(int frameId);
};
