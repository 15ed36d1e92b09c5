/*
 * Connects the attachment controls of a dialog page to the editor's working list. A row of the
 * list box is also the index into mAttachments, so each handler that changes the list ends in
 * PopulateListBox, which rebuilds the rows and restores a selection. ShowSelection then derives
 * the buttons and the icon from that selection. The dialog, its list box and the working list are
 * held by reference and must outlive the page.
 */
#include "entry/attachments/AttachmentsPage.h"

#include "entry/attachments/AttachmentDialogs.h"
#include "res/ids/Attachments.h"
#include "rvos/Errors.h"
#include "ui/Dialog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>

#include <algorithm>

namespace {

namespace ids = attachments_page;

constexpr int kIconSize = 32;

} // namespace

AttachmentsPage::AttachmentsPage(MNDialog& editor, MNAttachmentListUI& attachments, bool mayModify)
    : mEditor(editor), mAttachments(attachments), mList(editor.Control<QListWidget>(ids::List)), mMayModify(mayModify)
{
    const auto bind = [this](int id, void (AttachmentsPage::*handler)()) {
        connect(&mEditor.Control<QAbstractButton>(id), &QAbstractButton::clicked, this, handler);
    };
    bind(ids::Attach, &AttachmentsPage::CmHandleAttachBtn);
    bind(ids::Detach, &AttachmentsPage::CmHandleDetachBtn);
    bind(ids::Launch, &AttachmentsPage::CmHandleLaunchBtn);
    bind(ids::Modify, &AttachmentsPage::CmHandleCommandLineBtn);
    connect(&mList, &QListWidget::itemDoubleClicked, this, &AttachmentsPage::CmHandleLaunchBtn);
    connect(&mList, &QListWidget::currentRowChanged, this, &AttachmentsPage::ShowSelection);

    // The end of a path says more than its middle.
    mList.setTextElideMode(Qt::ElideMiddle);
    mList.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PopulateListBox(0);
}

void AttachmentsPage::Attach(const QStringList& files)
{
    mAttachments.Attach(files);
    // The last index, or -1 if there are no attachments, which selects nothing.
    PopulateListBox(static_cast<int>(mAttachments.size()) - 1);
}

void AttachmentsPage::CmHandleAttachBtn()
{
    MNAttachFileOpenDlg browser(&mEditor);
    if (browser.exec() == QDialog::Accepted)
        Attach(browser.selectedFiles());
}

void AttachmentsPage::CmHandleDetachBtn()
{
    if (!getSelectedAttachment())
        return;
    // The row is kept as the next selection. Detaching row 1 of three selects the attachment that
    // followed it; detaching row 2 makes PopulateListBox fall back to row 1.
    const int row = mList.currentRow();
    mAttachments.erase(mAttachments.begin() + row);
    PopulateListBox(row);
}

void AttachmentsPage::CmHandleLaunchBtn()
{
    const MNAttachmentUI* attachment = getSelectedAttachment();
    if (!attachment)
        return;
    if (const LaunchResult result = LaunchAttachment(*attachment); result != LaunchResult::Started)
        RVErrorRecord::ShowMessage(LaunchMessage(result), Box::Information);
}

void AttachmentsPage::CmHandleCommandLineBtn()
{
    MNAttachmentUI* attachment = getSelectedAttachment();
    // The dialog edits the element in place, so the rows are rebuilt to show a changed file name.
    if (attachment && MNAttachModDlg(&mEditor, *attachment).Execute() == Ctl::Ok)
        PopulateListBox(mList.currentRow());
}

void AttachmentsPage::PopulateListBox(int selectedRow)
{
    mList.clear();
    for (const MNAttachmentUI& attachment : mAttachments)
        mList.addItem(attachment.fileName);
    mList.setCurrentRow(std::min(selectedRow, mList.count() - 1));
    // Needed besides the signal: currentRowChanged is not emitted if the row stays the same, as
    // with an empty list that remains at -1.
    ShowSelection();
}

void AttachmentsPage::ShowSelection()
{
    const MNAttachmentUI* selected = getSelectedAttachment();
    mEditor.EnableControl(ids::Attach, mMayModify);
    mEditor.EnableControl(ids::Detach, selected && mMayModify);
    mEditor.EnableControl(ids::Modify, selected && mMayModify);
    // Launching does not alter the entry, so it needs a selection but not the right to modify.
    mEditor.EnableControl(ids::Launch, selected != nullptr);
    if (auto* icon = mEditor.FindControl<QLabel>(ids::FileIcon))
        icon->setPixmap(selected ? selected->Icon().pixmap(kIconSize) : QPixmap());
}

MNAttachmentUI* AttachmentsPage::getSelectedAttachment() const
{
    // The row is -1 when nothing is selected. The pointer leads into the vector, so it must not be
    // used after attachments are added or erased.
    const int row = mList.currentRow();
    return row >= 0 && row < std::ssize(mAttachments) ? &mAttachments[row] : nullptr;
}
