/*
 * Runs the steps that derived dialogs fill in: lock the records, ask for the pages, show one at a
 * time, and on OK write and unlock. mCurrent is the page whose controls are on screen, and it
 * moves only once that page's read function has agreed.
 */
#include "admin/setup/OptionsDialog.h"

#include "admin/setup/SetupLock.h"
#include "platform/CursorScope.h"
#include "res/Strings.h"
#include "res/ids/Setup.h"
#include "rvos/Errors.h"
#include "ui/lists/PictureListBox.h"

#include <QTimer>

OptionsDialog::OptionsDialog(QWidget* parent, DlgId templateId, StrId saving)
    : MNMergeDialog(parent, templateId), mList(Control<MNODListBox>(options_dialog::List)), mSaving(saving)
{
    mList.SetKeyColor(Qt::magenta);
}

void OptionsDialog::SetupWindow()
{
    if (const Status status = LockRecords(); Failed(status)) {
        // LockRecords may have failed halfway; cancelling first releases what it did lock.
        CmCancel();
        CheckLockedRead(status);
        return;
    }

    mPages = Pages();
    for (const OptionPage& page : mPages)
        mList.AddItem(page.caption, page.picture);
    mList.setCurrentRow(mCurrent);
    mList.setFocus();
    ShowPage(mPages[mCurrent]);
    connect(&mList, &QListWidget::currentRowChanged, this, &OptionsDialog::EvOptionsList);
}

void OptionsDialog::EvOptionsList(int row)
{
    // The second test also ends the call that comes from putting the selection back below, as that
    // page is still on screen.
    if (row < 0 || row == mCurrent)
        return;
    if (!ReadPage()) {
        // The click that brought us here has yet to select its row.
        QTimer::singleShot(0, this, [this] { mList.setCurrentRow(mCurrent); });
        return;
    }
    mCurrent = row;
    ShowPage(mPages[mCurrent]);
}

void OptionsDialog::ShowPage(const OptionPage& page)
{
    SetHelpContext(page.help);
    MergeControlsIntoDlg(options_dialog::PageArea, page.templateId);
    page.fill();
}

bool OptionsDialog::ReadPage()
{
    const OptionPage& page = mPages[mCurrent];
    return !page.read || page.read();
}

bool OptionsDialog::CanClose()
{
    if (!ReadPage())
        return false;

    const CursorScope hourglass;
    const Status status = WriteRecords();
    UnlockRecords();
    return Check(status, LoadString(mSaving));
}

void OptionsDialog::CmCancel()
{
    UnlockRecords();
    MNMergeDialog::CmCancel();
}
