// The six phone numbers of an address, with their descriptions, dial buttons and dial codes.
#pragma once

#include "entry/EditorPart.h"

class PhoneNumbersPage : public EditorPart
{
public:
    explicit PhoneNumbersPage(MNEntryModify& editor);

    void Fill() override;
    void ReadBack() override;

private:
    void ShowDescription(int row);
    void ShowCaption(int row);
    void NameRows();
    void EnableDialing(int row);
    void ChangeDescription(int row);
    void Dial(int row);
    void ChangeDialCode(int row);

    std::array<PhoneRow, kPhoneRows>& mPhones;
};
