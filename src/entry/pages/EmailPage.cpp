#include "entry/pages/EmailPage.h"

#include "entry/dialogs/DescriptionDialogs.h"
#include "res/Strings.h"
#include "res/ids/EntryEditor.h"

using namespace entry_editor;

EmailPage::EmailPage(MNEntryModify& editor) : EditorPart(editor), mEmails(mRecord.address.emails)
{
    std::vector<int> edits;
    std::vector<int> buttons;
    for (int row = 0; row < kEmailRows; ++row) {
        OnClick(FirstEmailDescription + row, [this, row] { ChangeDescription(row); });
        edits.push_back(FirstEmailAddress + row);
        buttons.push_back(FirstEmailDescription + row);
    }
    OrderPage(edits, buttons);
}

void EmailPage::Fill()
{
    for (int row = 0; row < kEmailRows; ++row) {
        mEditor.SetControlText(FirstEmailAddress + row, mEmails[row].address);
        ShowDescription(row);
    }
}

void EmailPage::ReadBack()
{
    for (int row = 0; row < kEmailRows; ++row)
        mEmails[row].address = mEditor.ControlText(FirstEmailAddress + row);
}

// A row without a description gets "Address 1" to "Address 4", and keeps it.
void EmailPage::ShowDescription(int row)
{
    QString& description = mEmails[row].description;
    if (description.isEmpty())
        description = FormatString(Str::NumberedEmailAddress, row + 1);
    ShowCaption(row);
}

void EmailPage::ShowCaption(int row)
{
    const QString& description = mEmails[row].description;
    mEditor.SetControlText(FirstEmailDescription + row, AsCaption(description));
    // A screen reader calls the address by the caption beside it, as the eye does, and a blank caption button and its
    // address by the row's number.
    const QString numbered = FormatString(Str::NumberedEmailAddress, row + 1);
    mEditor.Control(FirstEmailDescription + row).setAccessibleName(description.isEmpty() ? numbered : QString());
    mEditor.Control(FirstEmailAddress + row).setAccessibleName(description.isEmpty() ? numbered : description);
}

void EmailPage::ChangeDescription(int row)
{
    // An emptied description stays empty until the page is filled again.
    RVEmailDescriptionDlg(mEmails[row].description, &mEditor).Execute();
    ShowCaption(row);
    mEditor.FocusControl(FirstEmailAddress + row);
}
