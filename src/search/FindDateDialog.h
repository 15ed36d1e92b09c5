// Asks for the date to which a list in date order is to move.
#pragma once

#include "rvos/DateTime.h"
#include "ui/Dialog.h"

class MNDateEdit;

class MNFindDateDlg : public MNDialog
{
    Q_OBJECT

public:
    MNFindDateDlg(QWidget* parent, un_date_time start);

    /// The chosen day at 0:00, after OK.
    un_date_time Date() const { return mDate; }

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    MNDateEdit& Field() const;
    void callupCalendar();

    un_date_time mDate;
};
