// The "Address Customization" dialog: an address's format and descriptions, the database's formats, and the tab with
// which the editor opens.
#pragma once

#include "rvdb/labels/AddressCustomization.h"
#include "ui/Dialog.h"

class RVAddressCustomizationDlg : public MNDialog
{
public:
    /// Only OK changes the three values.
    RVAddressCustomizationDlg(QWidget* parent, int& formatId, EmailLabels& emailLabels, PhoneLabels& phoneLabels);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    void cmHandleAdd();
    void cmHandleModify();
    void cmHandleDelete();

    void populateFormatsListBox();
    RVAddressFormat& SelectedFormat();
    void SetDefaults();

    int& mResultFormatId;
    EmailLabels& mResultEmailLabels;
    PhoneLabels& mResultPhoneLabels;

    RVAddressCustomization mFormats;
    int mFormatId;
    EmailLabels mEmailLabels;
    PhoneLabels mPhoneLabels;
};
