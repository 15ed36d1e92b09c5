// View > Save Settings: makes a view's settings the ones with which new views of its type open.
#pragma once

#include "ui/Dialog.h"

class ListView;

class MNSaveSettingsDlg : public MNDialog
{
    Q_OBJECT

public:
    explicit MNSaveSettingsDlg(ListView& view, QWidget* parent = nullptr);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    ListView& mView;
};
