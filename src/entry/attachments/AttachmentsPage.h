// Runs the controls of Dlg::AttachmentsPage. The editor makes one when it has merged the page, and destroys it when
// the page goes; it fills the list and answers the buttons by itself.
#pragma once

#include "entry/attachments/AttachmentList.h"

#include <QObject>

class MNDialog;
class QListWidget;

class AttachmentsPage : public QObject
{
public:
    AttachmentsPage(MNDialog& editor, MNAttachmentListUI& attachments, bool mayModify);

    /// Adds the files to the working list and to the page, and selects the last.
    void Attach(const QStringList& files);

private:
    void CmHandleAttachBtn();
    void CmHandleDetachBtn();
    void CmHandleLaunchBtn();
    void CmHandleCommandLineBtn();

    void PopulateListBox(int selectedRow);
    void ShowSelection();
    MNAttachmentUI* getSelectedAttachment() const;

    MNDialog& mEditor;
    MNAttachmentListUI& mAttachments;
    QListWidget& mList;
    bool mMayModify;
};
