/*
 * One table ties together the label, the edit and the record's member for each name field, and
 * both Fill and ReadBack run through it. A field added there is filled, enabled and read back
 * without further code.
 */
#include "entry/fields/NameBlock.h"

#include "entry/fields/FieldLabels.h"
#include "entry/fields/Salutations.h"
#include "res/ids/EntryEditor.h"
#include "rvdb/Database.h"
#include "ui/drawing/Gdi.h"

#include <QComboBox>

#include <array>

using namespace entry_editor;

namespace {

struct NameField
{
    int label;
    int edit;
    QString AddressFields::*text;
};

constexpr std::array kFields{
    NameField{LastLabel, Last, &AddressFields::last},
    NameField{FirstLabel, First, &AddressFields::first},
    NameField{InitialLabel, Initial, &AddressFields::initial},
    NameField{SalutationLabel, Salutation, &AddressFields::salutation},
    NameField{NicknameLabel, Nickname, &AddressFields::nickname},
    NameField{TitleLabel, Title, &AddressFields::title},
    NameField{CompanyLabel, Company, &AddressFields::company},
};

} // namespace

void NameBlock::Fill()
{
    auto& salutations = mEditor.Control<QComboBox>(Salutation);
    salutations.clear();
    salutations.addItems(ReadSalutations(Database().User()));
    RVGdi::SetCBToExactSize(salutations, salutations.count());
    // A salutation that is not in the list gives -1, which selects nothing; the loop below sets
    // the record's own text.
    salutations.setCurrentIndex(salutations.findText(mRecord.address.salutation));

    for (const NameField& field : kFields) {
        mEditor.SetControlText(field.edit, mRecord.address.*field.text);
        // In a Multiple Modify the names are shown but cannot be edited.
        mEditor.EnableControl(field.edit, !Changes());
        mEditor.EnableControl(field.label, !Changes());
    }
    setFieldLabelsFromFormat(mEditor);
}

void NameBlock::ReadBack()
{
    for (const NameField& field : kFields)
        mRecord.address.*field.text = mEditor.ControlText(field.edit);
}
