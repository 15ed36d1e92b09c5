/*
 * Shows the defined dial codes with the present one selected, and hands back the code that is
 * picked.
 */
#include "links/dialer/DialCodeDialog.h"

#include "links/dialer/DialString.h"
#include "platform/Sound.h"
#include "res/ids/Links.h"
#include "workspace/Workspace.h"

#include <QComboBox>

using namespace phone_row_dial_code;

MNDialCodeDlg::MNDialCodeDlg(const QString& description, int& dialCode, QWidget* parent)
    : MNDialog(Help::PhoneRowDialCode, parent, Dlg::PhoneRowDialCode),
      mCodes(Control<QComboBox>(DialCodeList)),
      mDialCode(dialCode)
{
    SetControlText(Description, description);
    OnCommand(Setup, CmHandleSetupBtn);
}

void MNDialCodeDlg::SetupWindow()
{
    mCodes.FillOutLB(DialPlan::Read(CurrentDatabase()), mDialCode);
}

bool MNDialCodeDlg::CanClose()
{
    // Writes straight into the variable given to the constructor, which must therefore outlive the
    // dialog. Callers see the new code without asking the dialog for it.
    mDialCode = mCodes.GetListBoxResult();
    return true;
}

void MNDialCodeDlg::CmHandleSetupBtn()
{
    Beep();
}
