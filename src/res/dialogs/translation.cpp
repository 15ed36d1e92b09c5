/*
 * Builds the two dialogs used when converting data: one assigns an input key to a custom field,
 * the other asks which type of database to convert.
 */
#include "res/ids/Translation.h"

#include "res/ToolkitControls.h"
#include "res/ids/Buttons.h"

using namespace tpl;

namespace {

DialogTemplate SelectCustomField()
{
    using namespace select_custom_field;
    constexpr Width nameWidth = Width::Chars(18);
    // Two boxes for the same answer, one editable and one hidden at first. Equal width and name
    // let either take the other's place unnoticed, so change both together.
    const Row names{ComboBox{AnyName, Editable, nameWidth, Named{"Assign to Custom Field"}},
                    ComboBox{ExistingName, Hidden, nameWidth, Named{"Assign to Custom Field"}}};
    const Form fields{{Label{KeyCaption, "Input Key Field:"}, Label{KeyLabel, "Key 1", Bold}},
                      {Label{FieldCaption, "Assign to Custom Field:"}, names}};
    const Group choice{"", Column{RadioButton{AssignByName, "Assign Key To Custom Field"},
                                  RadioButton{DoNotAdd, "Do Not Add To Ravelin AddressBook"},
                                  RadioButton{AssignUnused, "Assign To Unused Custom Field"}}};
    return {Dlg::SelectCustomField, "Select Custom Field", Row{Column{fields, choice, Stretch{}}, OkCancelHelp{}}};
}

DialogTemplate DatabaseType()
{
    using namespace database_type;
    const Group types{"Choose type of database to convert",
                      Column{RadioButton{Version2, "Mnemora Version 2"}, RadioButton{Version1, "Mnemora Version 1"},
                             RadioButton{AddressBook, "Ravelin Address Book"}}};
    // The buttons are listed singly, not through OkCancelHelp, because OK and Cancel each get a
    // hint of their own here.
    return {Dlg::DatabaseType, "Database Type",
            Row{types, Column{OkButton().With(Balloon{Str::BeginConversionHint}),
                              CancelButton().With(Balloon{Str::BalloonCancelOperation}), HelpButton(), Stretch{}}}};
}

const DialogTable kDialogs{SelectCustomField, DatabaseType};

} // namespace
