// The twelve custom fields, under the names that the database has for the entry's type.
#pragma once

#include "entry/EditorPart.h"

class CustomFieldsPage : public EditorPart
{
public:
    using EditorPart::EditorPart;

    void Fill() override;
    void ReadBack() override;
};
