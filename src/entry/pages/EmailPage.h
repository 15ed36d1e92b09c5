// The four e-mail addresses of an address, with their descriptions.
#pragma once

#include "entry/EditorPart.h"

class EmailPage : public EditorPart
{
public:
    explicit EmailPage(MNEntryModify& editor);

    void Fill() override;
    void ReadBack() override;

private:
    void ShowDescription(int row);
    void ShowCaption(int row);
    void ChangeDescription(int row);

    std::array<EmailRow, kEmailRows>& mEmails;
};
