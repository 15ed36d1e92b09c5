// MNEntryModify: the buttons that act on the whole entry.
#include "entry/EditorPart.h"
#include "entry/EntryActions.h"
#include "entry/EntryModify.h"
#include "entry/fields/FieldLabels.h"
#include "entry/formats/CustomizationDialog.h"
#include "rvdb/Database.h"
#include "workspace/SelectionMgr.h"
#include "workspace/Workspace.h"

#include <QClipboard>
#include <QGuiApplication>

void MNEntryModify::CmHandleAddAnotherBtn()
{
    SaveAndContinue(&EntryDraft::StartAnother);
}

void MNEntryModify::CmHandleDuplicateBtn()
{
    SaveAndContinue(&EntryDraft::StartDuplicate);
}

// Saves the entry and goes on with a new one in the same window. If CanClose refuses, nothing has
// been replaced and the user can correct the entry.
void MNEntryModify::SaveAndContinue(void (EntryDraft::*startNext)())
{
    SetZoomed(false);
    if (!CanClose())
        return;
    // The page works on the present entry, so it goes before startNext changes the draft.
    // initializeFields builds a new one.
    RemovePage();
    // Has to run before startNext, while the draft still has the id that pending links and child
    // editors need.
    FinishWithEntry();
    Workspace::Current().Frame().Refresh();

    (mDraft.*startNext)();
    initializeFields();
}

void MNEntryModify::CmHandleDeleteCurrentBtn()
{
    if (!ConfirmDeletingEntry())
        return;

    const Status status = mDraft.Delete();
    // Cancelling leaves the editor open. After success or failure alike it is closed through
    // CmCancel, without saving.
    if (status == Status::Cancelled) {
        activateWindow(); // the question about occurrences belongs to the main window
        return;
    }
    WorkspaceFrame& frame = Workspace::Current().Frame();
    if (Failed(status)) {
        frame.FailureMsg(EntryAction::Delete, 1);
    } else {
        CurrentSelection().ClearSelection();
        frame.DetermineRefreshStatus(nullptr);
        frame.Refresh();
    }
    CmCancel();
}

void MNEntryModify::CmHandleCopyToClipboardBtn()
{
    ReadBack();
    QGuiApplication::clipboard()->setText(Entry().GetClipboardText());
}

void MNEntryModify::CmHandleCustomize()
{
    // The page may be refilled from the record below, which would lose typed text that had not
    // been read back.
    ReadBack();
    AddressFields& address = Entry().Record().address;
    EmailLabels emailLabels;
    PhoneLabels phoneLabels;
    for (int row = 0; row < kEmailRows; ++row)
        emailLabels[row] = address.emails[row].description;
    for (int row = 0; row < kPhoneRows; ++row)
        phoneLabels[row] =
            RvdbFormatPhoneDescription(address.phones[row], row, Entry().Database().System().DefaultPhoneLabels());

    // The dialog edits copies of the labels, which reach the record only on Ok.
    if (RVAddressCustomizationDlg(this, address.formatId, emailLabels, phoneLabels).Execute() == Ctl::Ok) {
        for (int row = 0; row < kEmailRows; ++row)
            address.emails[row].description = emailLabels[row];
        for (int row = 0; row < kPhoneRows; ++row)
            address.phones[row].description = phoneLabels[row];
        // Only these two pages are refilled with the new descriptions; any other page is built
        // from the record when it is next shown.
        if (mSection == EntryPageSection::PhoneNumbers || mSection == EntryPageSection::EmailAddresses)
            mPage->Fill();
    }
    setFieldLabelsFromFormat(*this);
}
