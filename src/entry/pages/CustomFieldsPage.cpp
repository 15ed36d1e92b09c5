/*
 * Copies the custom fields between the record and the edits; the field's index is added to the
 * first id of the labels and of the edits, so both must be numbered without gaps.
 */
#include "entry/pages/CustomFieldsPage.h"

#include "res/ids/EntryEditor.h"
#include "rvdb/Database.h"

using namespace entry_editor;

void CustomFieldsPage::Fill()
{
    for (int field = 0; field < kCustomFields; ++field) {
        const QString name = Database().CustomFields().GetName(mRecord.type, field);
        mEditor.SetControlText(FirstCustomLabel + field, name);
        mEditor.SetControlText(FirstCustomField + field, mRecord.custom[field]);
        mEditor.Control(FirstCustomField + field).setAccessibleName(name);
    }
}

void CustomFieldsPage::ReadBack()
{
    for (int field = 0; field < kCustomFields; ++field)
        mRecord.custom[field] = mEditor.ControlText(FirstCustomField + field);
}
