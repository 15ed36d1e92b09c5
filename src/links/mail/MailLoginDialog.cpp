#include "links/mail/MailLoginDialog.h"

#include "res/ids/Links.h"

using namespace mail_login;

MNXMailNamePWDlg::MNXMailNamePWDlg(MailLogin& login, QWidget* parent)
    : MNDialog(Help::MailLogin, parent, Dlg::MailLogin), mLogin(login)
{
}

void MNXMailNamePWDlg::SetupWindow()
{
    SetControlText(NameEntry, mLogin.name);
}

bool MNXMailNamePWDlg::CanClose()
{
    mLogin = {ControlText(NameEntry), ControlText(PasswordEntry)};
    return true;
}
