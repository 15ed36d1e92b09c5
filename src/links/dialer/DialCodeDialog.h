// The Dial Codes dialog, which picks the code that one phone number of an address is dialled with.
#pragma once

#include "links/dialer/DialCodes.h"
#include "ui/Dialog.h"

class MNDialCodeDlg : public MNDialog
{
public:
    /// OK stores the choice in `dialCode`.
    MNDialCodeDlg(const QString& description, int& dialCode, QWidget* parent);

private:
    void SetupWindow() override;
    bool CanClose() override;
    static void CmHandleSetupBtn();

    MNDialCodes mCodes;
    int& mDialCode;
};
