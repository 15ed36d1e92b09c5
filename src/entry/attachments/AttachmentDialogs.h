// Choosing a file to attach, and the command line with which it is launched.
#pragma once

#include "ui/Dialog.h"

#include <QFileDialog>

struct MNAttachment;

class MNAttachFileOpenDlg : public QFileDialog
{
public:
    explicit MNAttachFileOpenDlg(QWidget* parent);

private:
    void UsePictureButtons();
};

class MNAttachModDlg : public MNDialog
{
public:
    /// OK changes the attachment, whatever was typed.
    MNAttachModDlg(QWidget* parent, MNAttachment& attachment);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    MNAttachment& mAttachment;
};
