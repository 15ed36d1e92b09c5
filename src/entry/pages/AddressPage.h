// The Work Address or Home Address page of the entry editor.
#pragma once

#include "entry/EditorPart.h"

class AddressPage : public EditorPart
{
public:
    AddressPage(MNEntryModify& editor, PostalAddress& address, int firstEdit);

    void Fill() override;
    void ReadBack() override;

private:
    PostalAddress& mAddress;
    int mFirstEdit;
};
