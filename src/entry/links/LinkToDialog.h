// The modeless "Link Entries" dialog. While it is open, the next entry picked in a list is linked to its entry.
#pragma once

#include "ui/Dialog.h"
#include "workspace/WorkspaceEditors.h"

class MNLinkToDialog : public MNDialog, public LinkDialog
{
public:
    /// Make it with `new` and show it with Create: it deletes itself once it has closed.
    MNLinkToDialog(QWidget* parent, EntryId source);

    /// Without a target the dialog goes on waiting.
    void LinkTo(EntryId target) override;
    void CloseWindow() override { EndDialog(Ctl::Cancel); }
    void CloseWindow(int result) override { EndDialog(result); }

protected:
    void SetupWindow() override;

private:
    void MoveToBottomOfScreen();
    void Withdraw();

    EntryId mSource;
};
