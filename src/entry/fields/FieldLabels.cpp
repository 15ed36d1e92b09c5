/*
 * Gives each label and its edit the name, visibility and Alt key that follow from the address
 * format. Two tables pair the format's fields with control ids, and Relabel handles a row of
 * either. It can be run again for another format or page, since the shortcut of the earlier run is
 * removed first.
 */
#include "entry/fields/FieldLabels.h"

#include "entry/EditorPart.h"
#include "platform/templates/ControlKind.h"
#include "res/ids/EntryEditor.h"
#include "rvdb/Database.h"

#include <QLabel>
#include <QShortcut>

#include <array>

using namespace entry_editor;

namespace {

constexpr char16_t kNoKey = 0;

struct LabelledField
{
    eAddressFieldID field;
    int label;
    int edit; ///< on an address page, counted from its first
    char16_t key;
    char16_t fieldKey = key; ///< that reaches the field when its label lacks the letter
};

// Initial and Mr/Ms are never underlined: Initial is reached by an Alt key of its own, and Mr/Ms by none.
constexpr std::array kUpperFields{
    LabelledField{eAddressFieldID::Last, LastLabel, Last, u'L'},
    LabelledField{eAddressFieldID::First, FirstLabel, First, u'F'},
    LabelledField{eAddressFieldID::Initial, InitialLabel, Initial, kNoKey, u'I'},
    LabelledField{eAddressFieldID::Salutation, SalutationLabel, Salutation, kNoKey},
    LabelledField{eAddressFieldID::Nickname, NicknameLabel, Nickname, u'N'},
    LabelledField{eAddressFieldID::Title, TitleLabel, Title, u'T'},
    LabelledField{eAddressFieldID::Company, CompanyLabel, Company, u'C'},
    LabelledField{eAddressFieldID::FollowUp, DateLabel, Date, u'D'},
};

constexpr std::array kPageFields{
    LabelledField{eAddressFieldID::Street, StreetLabel, 0, u'R'},
    LabelledField{eAddressFieldID::City, CityLabel, PostalField::kCity, u'I'},
    LabelledField{eAddressFieldID::State, StateLabel, PostalField::kState, u'S'},
    LabelledField{eAddressFieldID::Zip, ZipLabel, PostalField::kZip, u'Z'},
    LabelledField{eAddressFieldID::Country, CountryLabel, PostalField::kCountry, u'O'},
};

QString WithMnemonic(const QString& name, QChar key)
{
    QString caption = AsCaption(name);
    if (key == kNoKey)
        return caption;
    // A capital is preferred to a small letter. With key S the caption "State" becomes "&State",
    // and with key R "Street" becomes "St&reet". A caption without the letter stays plain, and
    // KeepKey steps in.
    const qsizetype place = caption.indexOf(caption.contains(key) ? key : key.toLower());
    return place < 0 ? caption : caption.insert(place, u'&');
}

/// A field keeps its Alt key even when its label lacks the letter.
void KeepKey(QWidget& edit, const QLabel& label, QChar letter)
{
    // An old shortcut left in place would compete with the new one for the same key.
    delete edit.findChild<QShortcut*>();
    if (letter == kNoKey || !QKeySequence::mnemonic(label.text()).isEmpty())
        return;
    const auto focus = [&edit] { edit.setFocus(Qt::ShortcutFocusReason); };
    // The action is passed twice because Qt reports an ambiguous press by a separate signal.
    // Alt+I, for instance, can belong to Initial and to a label "C&ity" at once.
    new QShortcut(QKeySequence(Qt::ALT | Qt::Key(letter.unicode())), &edit, &edit, focus, focus);
}

void Relabel(MNEntryModify& editor, const RVAddressFormat& format, const LabelledField& row, int editId)
{
    const QString& name = format.GetFieldLabel(row.field);
    // Street stays visible even without a name, and then keeps the accessible name it had.
    const bool isShown = !name.isEmpty() || row.field == eAddressFieldID::Street;
    auto& label = editor.Control<QLabel>(row.label);
    QWidget& edit = editor.Control(editId);

    label.setBuddy(&edit);
    label.setText(WithMnemonic(name, row.key));
    label.setVisible(isShown);
    edit.setVisible(isShown);
    if (!name.isEmpty())
        SetAccessibleName(edit, name);
    // Has to follow setText, because KeepKey looks for the mnemonic in the label's new text.
    KeepKey(edit, label, row.fieldKey);
    if (editId == Date)
        editor.ShowControl(DateButton, isShown);
}

} // namespace

void setFieldLabelsFromFormat(MNEntryModify& editor)
{
    const MNEntry& entry = editor.Entry();
    // Several entries edited together are shown with the built-in format, whatever format the
    // record names.
    const int id = editor.Draft().IsMultiple() ? AddressFields::kBuiltInFormat : entry.Record().address.formatId;
    const RVAddressFormat* format = entry.Database().AddressFormats().FindFormatById(id);
    if (!format)
        return;

    for (const LabelledField& row : kUpperFields)
        Relabel(editor, *format, row, row.edit);
    for (const int first : {FirstWorkField, FirstHomeField}) {
        // A page that is not there is passed over. The ids of its edits count from its first one,
        // the street, whereas the label ids are the same for both pages.
        if (!editor.FindControl(first))
            continue;
        for (const LabelledField& row : kPageFields)
            Relabel(editor, *format, row, first + row.edit);
    }
}
