// Setup > Database: the open database's password and quarters, and who may do what in a networked one.
#pragma once

#include "admin/setup/OptionsDialog.h"
#include "admin/setup/PasswordPage.h"
#include "rvdb/DatabaseOptions.h"

#include <optional>

class MNDatabaseSettingDlg : public OptionsDialog
{
    Q_OBJECT

public:
    explicit MNDatabaseSettingDlg(QWidget* parent = nullptr);

protected:
    Status LockRecords() override;
    void UnlockRecords() override;
    std::vector<OptionPage> Pages() override;
    Status WriteRecords() override;

private:
    void FillQuarterStart();
    bool ReadQuarterStart();
    void FillMembership();
    void FillRights();
    bool ReadRights();

    DatabaseOptions mOptions;
    std::optional<PasswordPage> mPassword; ///< once the options are locked
};
