// Asks which call statuses a search is to admit.
#pragma once

#include "ui/Dialog.h"

class MNAccessMgr;

class MNCallStatusDlg : public MNDialog
{
    Q_OBJECT

public:
    /// OK and Clear change the search's criteria; collecting is left to the caller.
    MNCallStatusDlg(QWidget* parent, MNAccessMgr& search);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    void CmHandleClearBtn();
    void ShowMask(unsigned mask);

    MNAccessMgr& mSearch;
};
