// Dialing as the workspace offers it to phone fields, notes and the entry editor.
#pragma once

#include "workspace/WorkspaceTelephony.h"

class DialerTelephony final : public WorkspaceTelephony
{
public:
    void ShowDialer(const QString& number, QWidget* parent) override;
    void DialPhoneRow(const PhoneRowCall& call, QWidget* parent) override;
    int ChooseDialCode(const QString& description, int dialCode, int row, QWidget* parent) override;
};
