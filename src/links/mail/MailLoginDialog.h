// Asks for the user's name and password in the outside mail system.
#pragma once

#include "ui/Dialog.h"

struct MailLogin
{
    QString name;
    QString password;
};

class MNXMailNamePWDlg : public MNDialog
{
public:
    /// It starts with the login's name, and OK replaces the login.
    MNXMailNamePWDlg(MailLogin& login, QWidget* parent);

private:
    void SetupWindow() override;
    bool CanClose() override;

    MailLogin& mLogin;
};
