/*
 * Edits a series of texts in edit controls with consecutive ids, and sets that dialog up for one
 * or several phone or e-mail labels. SetupWindow and CanClose step through the ids and the span
 * together. The span only views the caller's strings, which must outlive the dialog.
 */
#include "entry/dialogs/DescriptionDialogs.h"

#include "res/ids/AddressFormats.h"

DescriptionsDialog::DescriptionsDialog(HelpId help, QWidget* parent, DlgId id, int firstEdit, std::span<QString> texts)
    : MNDialog(help, parent, id), mFirstEdit(firstEdit), mTexts(texts)
{
}

void DescriptionsDialog::SetupWindow()
{
    // Text n belongs to control mFirstEdit + n, so three texts use the first id and the next two.
    // CanClose must count the same way.
    for (int edit = mFirstEdit; const QString& text : mTexts)
        SetControlText(edit++, text);
    FocusControl(mFirstEdit);
}

bool DescriptionsDialog::CanClose()
{
    for (int edit = mFirstEdit; QString & text : mTexts)
        text = ControlText(edit++);
    return true;
}

// A span of length one over the caller's string lets a single text go through the same loops.
MNPhoneLabelDlg::MNPhoneLabelDlg(QString& description, QWidget* parent)
    : DescriptionsDialog(Help::PhoneDescription, parent, Dlg::PhoneDescription, row_descriptions::Only,
                         {&description, 1})
{
}

RVEmailDescriptionDlg::RVEmailDescriptionDlg(QString& description, QWidget* parent)
    : DescriptionsDialog(Help::EmailDescription, parent, Dlg::EmailDescription, row_descriptions::Only,
                         {&description, 1})
{
}

RVPhoneLabelsDialog::RVPhoneLabelsDialog(QWidget* parent, PhoneLabels& labels)
    : DescriptionsDialog(Help::PhoneDescriptions, parent, Dlg::PhoneDescriptions, row_descriptions::First, labels)
{
}

RVEMailLabelsDialog::RVEMailLabelsDialog(QWidget* parent, EmailLabels& labels)
    : DescriptionsDialog(Help::EmailDescriptions, parent, Dlg::EmailDescriptions, row_descriptions::First, labels)
{
}
