// Asks for the name, organization or zip code to which the address list is to move.
#pragma once

#include "rvdb/Key.h"
#include "ui/Dialog.h"

#include <QStringList>

class MNFindNameDlg : public MNDialog
{
    Q_OBJECT

public:
    /// Each of the orders Name, Company and Zip has its own caption and its own history.
    MNFindNameDlg(QWidget* parent, IndexId order);

    /// What was typed, after OK.
    const QString& Text() const { return mText; }

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    QStringList& History() const;

    IndexId mOrder;
    QString mText;
};
