// Edits the labels of the database's sixteen expense types.
#pragma once

#include "rvdb/labels/Labels.h"
#include "ui/Dialog.h"

class MNExpenseTypesSetup : public MNDialog
{
    Q_OBJECT

public:
    explicit MNExpenseTypesSetup(QWidget* parent = nullptr);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    MNExpenseType mTypes;
};
