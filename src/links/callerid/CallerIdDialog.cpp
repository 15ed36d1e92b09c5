/*
 * Looks up the addresses that have a typed number, lists them, and opens the editor for the chosen
 * one or for a new address. The list's rows carry the entry ids, and SelectedCaller reads them
 * back for the Modify button and for a double click.
 */
#include "links/callerid/CallerIdDialog.h"

#include "entry/EntryModify.h"
#include "links/callerid/CallerList.h"
#include "platform/Sound.h"
#include "res/ids/Links.h"
#include "workspace/SelectionMgr.h"
#include "workspace/Workspace.h"

#include <QListWidget>

using namespace caller_id;

MNCallerIDDlg::MNCallerIDDlg(QWidget* parent)
    : MNDialog(Help::CallerId, parent, Dlg::CallerId), mCallers(Control<QListWidget>(Callers))
{
    OnCommand(Find, [this] { CmhandleFind(); });
    OnCommand(Add, [this] { CmhandleAdd(); });
    OnCommand(Modify, [this] { CmhandleModify(); });
    connect(&mCallers, &QListWidget::itemSelectionChanged, this, &MNCallerIDDlg::CmhandlePhoneList);
    connect(&mCallers, &QListWidget::itemDoubleClicked, this, &MNCallerIDDlg::CmhandleModify);
}

void MNCallerIDDlg::CmhandleFind()
{
    if (FillCallerList(mCallers, ControlText(Number), DoNotLinkRow::No) > 0) {
        mCallers.setCurrentRow(0);
        FocusControl(Callers);
    } else {
        Beep();
        FocusControl(Number);
    }
    // Called directly so that Modify is also brought up to date when the search found nobody.
    CmhandlePhoneList();
}

void MNCallerIDDlg::CmhandlePhoneList()
{
    EnableControl(Modify, SelectedCaller(mCallers) != kNoEntry);
}

void MNCallerIDDlg::CmhandleModify()
{
    const EntryId caller = SelectedCaller(mCallers);
    // A double click does not depend on the Modify button being enabled, so the selection is
    // checked again here.
    if (caller == kNoEntry)
        return;
    // The dialog is ended and the old selection cleared before the editor opens.
    EndDialog(Ctl::Ok);
    clearSelectionOnActivateView();
    MNEntryModify::ModifyEntry(caller);
}

void MNCallerIDDlg::CmhandleAdd()
{
    EndDialog(Ctl::Ok);
    clearSelectionOnActivateView();
    MNEntryModify::AddEntry(EntryType::Address);
}

void MNCallerIDDlg::clearSelectionOnActivateView()
{
    CurrentSelection().ClearSelection();
    Workspace::Current().Frame().Refresh(true);
}

void OpenCallerIDDialog(QWidget* parent)
{
    MNCallerIDDlg(parent).Execute();
}
