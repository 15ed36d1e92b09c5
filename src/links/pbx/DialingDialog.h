// Hands a call to the telephone-system program. The dialog stays only to tell of a failure.
#pragma once

#include "links/dialer/OutgoingCall.h"
#include "ui/Dialog.h"

#include <optional>

class MNPCPhoneDialingDlg : public MNDialog
{
public:
    MNPCPhoneDialingDlg(const OutgoingCall& call, QWidget* parent);

    /// Set when the user has pressed Log Call.
    const std::optional<PhoneLogRequest>& CallToLog() const { return mCallToLog; }

private:
    void SetupWindow() override;
    void CmHandleLogCallBtn();

    OutgoingCall mCall;
    std::optional<PhoneLogRequest> mCallToLog;
};
