// Setup > Telephone: the user's area code, modem, dial codes and dialer program, and the database's call statuses.
#pragma once

#include "admin/setup/DialCodesPage.h"
#include "admin/setup/OptionsDialog.h"
#include "rvdb/labels/Labels.h"
#include "rvdb/system/PhoneRecords.h"

class MNDialerSettingDlg : public OptionsDialog
{
    Q_OBJECT

public:
    explicit MNDialerSettingDlg(QWidget* parent = nullptr);

protected:
    Status LockRecords() override;
    void UnlockRecords() override;
    std::vector<OptionPage> Pages() override;
    Status WriteRecords() override;
    void ShowPage(const OptionPage& page) override;

private:
    void FillAreaCode();
    bool ReadAreaCode();
    void FillModem();
    void ShowModem(const ModemSettings& modem);
    bool ReadModem();
    bool ReadDialCodes();
    void FillDdeDialing();
    bool ReadDdeDialing();
    void FillCallStatus();
    bool ReadCallStatus();
    void CmFactorySettings();

    MNUserPhone mPhone;
    MNPhoneSystem mSharedPhone;
    // The shared codes as LockRecords read them; WriteRecords compares with these to decide
    // whether the shared record needs writing.
    DialCodes mStoredSharedCodes;
    MNCallStatus mCallStatus;
    // The edited state of the user record's dialAreaCode, which only WriteRecords carries over.
    bool mDialsAreaCode = false;
    // Works on mSharedPhone and mPhone by reference, so it is declared after them: members are
    // made in this order and destroyed in reverse.
    DialCodesPage mDialCodes;
};
