/*
 * Copies the texts of a postal address into consecutive edits from mFirstEdit on, and back.
 * TextsOf fixes the order for both directions, so the page can serve any address whose edits are
 * numbered alike.
 */
#include "entry/pages/AddressPage.h"

#include "entry/fields/FieldLabels.h"
#include "res/ids/EntryEditor.h"

#include <array>

using namespace entry_editor;

namespace {

/// In the order of the edits.
std::array<QString*, PostalField::kCount> TextsOf(PostalAddress& address)
{
    // The binding needs exactly three lines; another number would not compile.
    auto& [first, second, third] = address.lines;
    return {&first, &second, &third, &address.city, &address.state, &address.zip, &address.country};
}

} // namespace

AddressPage::AddressPage(MNEntryModify& editor, PostalAddress& address, int firstEdit)
    : EditorPart(editor), mAddress(address), mFirstEdit(firstEdit)
{
    editor.EnableControl(PageArea, !Changes());
}

void AddressPage::Fill()
{
    int id = mFirstEdit;
    for (const QString* text : TextsOf(mAddress))
        mEditor.SetControlText(id++, *text);
    setFieldLabelsFromFormat(mEditor);
}

void AddressPage::ReadBack()
{
    int id = mFirstEdit;
    for (QString* text : TextsOf(mAddress))
        *text = mEditor.ControlText(id++);
}
