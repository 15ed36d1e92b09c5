#include "entry/pages/PhoneNumbersPage.h"

#include "entry/dialogs/DescriptionDialogs.h"
#include "platform/Sound.h"
#include "res/Strings.h"
#include "res/ids/EntryEditor.h"
#include "rvdb/Database.h"
#include "workspace/Workspace.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

using namespace entry_editor;

PhoneNumbersPage::PhoneNumbersPage(MNEntryModify& editor) : EditorPart(editor), mPhones(mRecord.address.phones)
{
    std::vector<int> edits;
    std::vector<int> buttons;
    for (int row = 0; row < kPhoneRows; ++row) {
        OnClick(FirstPhoneDescription + row, [this, row] { ChangeDescription(row); });
        OnClick(FirstDialButton + row, [this, row] { Dial(row); });
        OnClick(FirstDialCodeButton + row, [this, row] { ChangeDialCode(row); });
        connect(&editor.Control<QLineEdit>(FirstPhoneNumber + row), &QLineEdit::textChanged, this,
                [this, row] { EnableDialing(row); });
        edits.insert(edits.end(), {FirstPhoneNumber + row, FirstExtension + row});
        buttons.insert(buttons.end(), {FirstPhoneDescription + row, FirstDialButton + row, FirstDialCodeButton + row});
    }
    OrderPage(edits, buttons);
    editor.Control<QLabel>(PhoneNumberLabel).setBuddy(&editor.Control(FirstPhoneNumber));
}

void PhoneNumbersPage::Fill()
{
    for (int row = 0; row < kPhoneRows; ++row) {
        mEditor.SetControlText(FirstPhoneNumber + row, RvdbFormatPhoneNumber(mPhones[row]));
        mEditor.SetControlText(FirstExtension + row, mPhones[row].extension);
        ShowDescription(row);
        EnableDialing(row);
    }
}

void PhoneNumbersPage::ReadBack()
{
    for (int row = 0; row < kPhoneRows; ++row) {
        ReadPhoneNumber(FirstPhoneNumber + row, mPhones[row]);
        mPhones[row].extension = mEditor.ControlText(FirstExtension + row);
    }
}

// A row without a description gets the installation's label, and keeps it.
void PhoneNumbersPage::ShowDescription(int row)
{
    PhoneRow& phone = mPhones[row];
    phone.description = RvdbFormatPhoneDescription(phone, row, Database().System().DefaultPhoneLabels());
    ShowCaption(row);
}

void PhoneNumbersPage::ShowCaption(int row)
{
    const PhoneRow& phone = mPhones[row];
    mEditor.SetControlText(FirstPhoneDescription + row, AsCaption(phone.description));
    NameRows();
}

// A screen reader calls a row's fields and buttons by the caption beside them, as the eye does, and by the row's
// number too where another row has the same caption, or where the row has none.
void PhoneNumbersPage::NameRows()
{
    for (int row = 0; row < kPhoneRows; ++row) {
        const QString& description = mPhones[row].description;
        const bool isShared = std::ranges::count(mPhones, description, &PhoneRow::description) > 1;
        const QString caption = description.isEmpty() ? FormatString(Str::UncaptionedPhoneRow, row + 1)
                                : isShared            ? FormatString(Str::NumberedPhoneRow, description, row + 1)
                                                      : description;
        // A caption button is called by its caption, unless it is blank or another row's has the same: then as its row.
        const bool isOwnName = !description.isEmpty() && !isShared;
        mEditor.Control(FirstPhoneDescription + row).setAccessibleName(isOwnName ? QString() : caption);
        mEditor.Control(FirstPhoneNumber + row).setAccessibleName(caption);
        mEditor.Control(FirstExtension + row).setAccessibleName(FormatString(Str::ExtensionRowName, caption));
        mEditor.Control(FirstDialButton + row).setAccessibleName(FormatString(Str::DialRowName, caption));
        mEditor.Control(FirstDialCodeButton + row).setAccessibleName(FormatString(Str::DialCodeRowName, caption));
    }
}

// There is nothing to dial in an empty row.
void PhoneNumbersPage::EnableDialing(int row)
{
    mEditor.EnableControl(FirstDialButton + row, !mEditor.ControlText(FirstPhoneNumber + row).trimmed().isEmpty());
}

void PhoneNumbersPage::ChangeDescription(int row)
{
    // An emptied description stays empty until the page is filled again.
    MNPhoneLabelDlg(mPhones[row].description, &mEditor).Execute();
    ShowCaption(row);
    mEditor.FocusControl(FirstPhoneNumber + row);
}

void PhoneNumbersPage::Dial(int row)
{
    mEditor.ReadBack();
    Workspace::Current().Telephony().DialPhoneRow({.number = mEditor.ControlText(FirstPhoneNumber + row),
                                                   .dialCode = mPhones[row].dialCode,
                                                   .entry = &mEditor.Entry(),
                                                   .row = row,
                                                   .editor = &mEditor},
                                                  &mEditor);
}

void PhoneNumbersPage::ChangeDialCode(int row)
{
    PhoneRow& phone = mPhones[row];
    const int code = Workspace::Current().Telephony().ChooseDialCode(phone.description, phone.dialCode, row, &mEditor);
    if (std::exchange(phone.dialCode, code) != code)
        Beep();
}
