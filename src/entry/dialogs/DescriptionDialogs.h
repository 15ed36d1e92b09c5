// The dialogs that edit what phone numbers and e-mail addresses are called. OK changes the caller's texts.
#pragma once

#include "rvdb/labels/AddressCustomization.h"
#include "ui/Dialog.h"

#include <span>

/// One edit for each text, with ids in a row.
class DescriptionsDialog : public MNDialog
{
protected:
    DescriptionsDialog(HelpId help, QWidget* parent, DlgId id, int firstEdit, std::span<QString> texts);

    void SetupWindow() override;
    bool CanClose() override;

private:
    int mFirstEdit;
    std::span<QString> mTexts;
};

class MNPhoneLabelDlg : public DescriptionsDialog
{
public:
    MNPhoneLabelDlg(QString& description, QWidget* parent);
};

class RVEmailDescriptionDlg : public DescriptionsDialog
{
public:
    RVEmailDescriptionDlg(QString& description, QWidget* parent);
};

class RVPhoneLabelsDialog : public DescriptionsDialog
{
public:
    RVPhoneLabelsDialog(QWidget* parent, PhoneLabels& labels);
};

class RVEMailLabelsDialog : public DescriptionsDialog
{
public:
    RVEMailLabelsDialog(QWidget* parent, EmailLabels& labels);
};
