// Asks which custom field is to receive one key field of a file that is about to be translated.
#pragma once

#include "admin/translate/KeyFields.h"
#include "ui/Dialog.h"

#include <QStringList>

class QComboBox;

class MNCustlblDlg : public MNDialog
{
    Q_OBJECT

public:
    MNCustlblDlg(QWidget* parent, QString keyLabel, const MNCustomFields& names, const KeyAssignment& earlier);

    const KeyFieldChoice& Choice() const { return mChoice; }

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    /// While a custom field is free a name can be typed; after that, one can only be picked.
    int ComboId() const;
    QComboBox& Combo() const;
    void DispLbl();
    void ClearName();

    QString mKeyLabel;
    QStringList mNames;
    bool mHasFreeField;
    KeyFieldChoice mChoice;
};
