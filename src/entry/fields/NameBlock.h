// The name, title and company of an address.
#pragma once

#include "entry/EditorPart.h"

class NameBlock : public EditorPart
{
public:
    using EditorPart::EditorPart;

    void Fill() override;
    void ReadBack() override;
};
