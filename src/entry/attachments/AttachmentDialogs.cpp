/*
 * Provides two modal dialogs for attachments: a browser that yields one existing file, and an
 * editor for an attachment's command, file name and parameters. The browser is Qt's own file
 * dialog, whose two stock buttons are swapped for picture buttons during construction. The editor
 * copies the texts into its controls at setup and writes them back on closing with OK, through a
 * reference, so the attachment must outlive the dialog.
 */
#include "entry/attachments/AttachmentDialogs.h"

#include "res/Strings.h"
#include "res/ids/Attachments.h"
#include "res/ids/Pictures.h"
#include "rvdb/EntryRecord.h"
#include "ui/buttons/SmartButton.h"

#include <QDialogButtonBox>
#include <QPushButton>

using namespace attachment_command;

MNAttachFileOpenDlg::MNAttachFileOpenDlg(QWidget* parent)
    : QFileDialog(parent, LoadString(Str::BrowseForAttachment), {}, LoadString(Str::AllFilesFilter))
{
    // Must come before UsePictureButtons: only the widget version of the dialog has a button box
    // for findChild to find.
    setOptions(DontUseNativeDialog | ReadOnly);
    setFileMode(ExistingFile);
    setViewMode(List);
    UsePictureButtons();
}

// OK and Cancel are picture buttons like those of every other dialog. OK takes what was typed or picked, and
// whatever cannot be opened is refused with a message, as with the dialog's own button.
void MNAttachFileOpenDlg::UsePictureButtons()
{
    auto* box = findChild<QDialogButtonBox*>();
    if (!box)
        return;
    const auto replace = [box](QDialogButtonBox::StandardButton which, BmpId picture, StrId text, int id) {
        QPushButton* stock = box->button(which);
        if (!stock)
            return;
        auto* button = new MNSmartButton(box, picture);
        button->setText(LoadString(text));
        button->setObjectName(QString::number(id));
        // The role is what lets the new button accept or reject the dialog, so it is copied before
        // the stock button is removed and deleted.
        box->addButton(button, box->buttonRole(stock));
        box->removeButton(stock);
        delete stock;
    };
    replace(QDialogButtonBox::Open, Bmp::Ok, Str::BrowseOk, Ctl::Ok);
    replace(QDialogButtonBox::Cancel, Bmp::Cancel, Str::BrowseCancel, Ctl::Cancel);
}

MNAttachModDlg::MNAttachModDlg(QWidget* parent, MNAttachment& attachment)
    : MNDialog(Help::AttachmentCommand, parent, Dlg::AttachmentCommand), mAttachment(attachment)
{
}

void MNAttachModDlg::SetupWindow()
{
    SetControlText(CommandStart, mAttachment.command);
    SetControlText(FileName, mAttachment.fileName);
    SetControlText(Parameters, mAttachment.parameters);
}

bool MNAttachModDlg::CanClose()
{
    mAttachment.command = ControlText(CommandStart);
    mAttachment.fileName = ControlText(FileName);
    mAttachment.parameters = ControlText(Parameters);
    return true;
}
