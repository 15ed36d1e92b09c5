// Setup > Custom Fields: names the twelve custom fields of addresses and of phone calls.
#pragma once

#include "rvdb/labels/Labels.h"
#include "ui/Dialog.h"

enum class TabChoice;

class MNCustomFieldsSetup : public MNDialog
{
    Q_OBJECT

public:
    explicit MNCustomFieldsSetup(QWidget* parent = nullptr);

    void CmCancel() override;

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    void EvTabs(int tab, TabChoice choice);
    void FillLabels();
    void ReadLabels();

    MNCustomFields mNames;
    EntryType mShownType = EntryType::Address;
};
