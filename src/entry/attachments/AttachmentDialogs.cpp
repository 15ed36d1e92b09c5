#include "entry/attachments/AttachmentDialogs.h"

#include "res/Strings.h"
#include "res/ids/Attachments.h"
#include "rvdb/EntryRecord.h"

using namespace attachment_command;

MNAttachFileOpenDlg::MNAttachFileOpenDlg(QWidget* parent)
    : QFileDialog(parent, LoadString(Str::BrowseForAttachment), {}, LoadString(Str::AllFilesFilter))
{
    setOptions(DontUseNativeDialog | ReadOnly);
    setFileMode(ExistingFile);
    setViewMode(List);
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
