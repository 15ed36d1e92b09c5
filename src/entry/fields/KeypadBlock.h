// A telephone keypad that types into a number field, for an editor whose template has them.
#pragma once

#include "entry/EditorPart.h"

class KeypadBlock : public EditorPart
{
public:
    explicit KeypadBlock(MNEntryModify& editor);

    void Fill() override {} // the number is no part of the entry

private:
    void Press(QChar key);
};
