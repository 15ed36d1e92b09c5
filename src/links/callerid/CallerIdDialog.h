// The Caller ID dialog: it finds the addresses that have a typed number, and leads on to one of them or to a new one.
#pragma once

#include "ui/Dialog.h"

class QListWidget;

class MNCallerIDDlg : public MNDialog
{
public:
    explicit MNCallerIDDlg(QWidget* parent);

private:
    void CmhandleFind();
    void CmhandlePhoneList();
    void CmhandleModify();
    void CmhandleAdd();
    static void clearSelectionOnActivateView();

    QListWidget& mCallers;
};

void OpenCallerIDDialog(QWidget* parent);
