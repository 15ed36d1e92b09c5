// Setup > Startup Screen: whether the program starts with its start screen or with saved views.
#pragma once

#include "rvos/Status.h"
#include "ui/Dialog.h"

enum class StartupMode;

class MNStartUpDlg : public MNDialog
{
    Q_OBJECT

public:
    explicit MNStartUpDlg(QWidget* parent = nullptr);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    void CmStartupChoice();
    StartupMode ChosenMode() const;
    Status StoreChoice();
};
