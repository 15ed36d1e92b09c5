// Asks what kind of older database is to be converted.
#pragma once

#include "ui/Dialog.h"

enum class OldDatabaseType { Version2, AddressBook, Version1 };

class MNTranslateDBTypeDlg : public MNDialog
{
    Q_OBJECT

public:
    /// `result` is set by OK only.
    MNTranslateDBTypeDlg(QWidget* parent, OldDatabaseType& result);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    OldDatabaseType& mType;
};
