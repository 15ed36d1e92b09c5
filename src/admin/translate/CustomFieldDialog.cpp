/*
 * Offers the names of the custom fields in a combo box and keeps the user's answer as a
 * KeyFieldChoice, which the caller turns into a field number. One of two combo boxes is shown,
 * depending on whether a field was still free when the dialog was made.
 */
#include "admin/translate/CustomFieldDialog.h"

#include "res/ids/Translation.h"
#include "rvdb/labels/Labels.h"
#include "rvos/Text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <utility>

using namespace select_custom_field;

namespace {

constexpr int kMaxTypedName = 13;

} // namespace

MNCustlblDlg::MNCustlblDlg(QWidget* parent, QString keyLabel, const MNCustomFields& names, const KeyAssignment& earlier)
    : MNDialog(Help::SelectCustomField, parent, Dlg::SelectCustomField),
      mKeyLabel(std::move(keyLabel)),
      mHasFreeField(FirstFreeCustomField(names, earlier).has_value())
{
    // Only named fields are listed, so a row is not a field number: with names on fields 0 and 3,
    // field 3 is row 1. This is why the choice carries a name.
    for (int field = 0; field < kCustomFields; ++field) {
        if (names.HasName(EntryType::Address, field))
            mNames += names.GetName(EntryType::Address, field);
    }
    OnCommand(AssignByName, [this] { DispLbl(); });
    OnCommand(DoNotAdd, [this] { ClearName(); });
    OnCommand(AssignUnused, [this] { ClearName(); });
}

void MNCustlblDlg::SetupWindow()
{
    // The label comes from a file: it is no markup, and has no mnemonic.
    auto& label = Control<QLabel>(KeyLabel);
    label.setTextFormat(Qt::PlainText);
    label.setBuddy(nullptr);
    label.setText(mKeyLabel);

    ShowControl(AnyName, mHasFreeField);
    ShowControl(ExistingName, !mHasFreeField);
    ShowControl(AssignUnused, mHasFreeField);
    SetChecked(AssignByName);
    // The limit also cuts a longer key label that DispLbl puts into the box.
    Control<QComboBox>(AnyName).lineEdit()->setMaxLength(kMaxTypedName);
    Combo().addItems(mNames);
    DispLbl();
    FocusControl(ComboId());
}

int MNCustlblDlg::ComboId() const
{
    return mHasFreeField ? AnyName : ExistingName;
}

QComboBox& MNCustlblDlg::Combo() const
{
    return Control<QComboBox>(ComboId());
}

void MNCustlblDlg::DispLbl()
{
    const int match = static_cast<int>(mNames.indexOf(mKeyLabel));
    // Without a match the index is -1. That suits a box that can be typed in, but where a name
    // must be picked, the first one is selected instead. The text is set afterwards because a
    // change of index replaces it.
    Combo().setCurrentIndex(mHasFreeField ? match : std::max(match, 0));
    Combo().setEditText(mKeyLabel);
}

void MNCustlblDlg::ClearName()
{
    Combo().setCurrentIndex(-1);
    Combo().clearEditText();
}

bool MNCustlblDlg::CanClose()
{
    if (IsChecked(DoNotAdd))
        mChoice.kind = KeyFieldChoice::Kind::DoNotAdd;
    else if (IsChecked(AssignUnused))
        mChoice.kind = KeyFieldChoice::Kind::Unused;
    else
        mChoice.name = RvosCopyField(Combo().currentText(), MNCustomFields::kMaxName);
    return true;
}
