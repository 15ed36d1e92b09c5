// The "Dialing..." dialog, which shows how a call through the modem goes and hangs up when it is closed.
#pragma once

#include "links/dialer/OutgoingCall.h"
#include "links/modem/ModemCall.h"
#include "ui/Dialog.h"

#include <optional>

class MNDialANumber : public MNDialog
{
public:
    MNDialANumber(const OutgoingCall& call, DialPort port, const ModemSettings& modem, QWidget* parent);

    /// Set when the user has pressed Log Call.
    const std::optional<PhoneLogRequest>& CallToLog() const { return mCallToLog; }

    void CmOk() override { HangUp(Ctl::Ok); }
    void CmCancel() override { HangUp(Ctl::Cancel); }

private:
    void SetupWindow() override;
    void CmHandleLogCallBtn();
    void HangUp(int result);
    void ShowSuccess();
    void ShowFailure(StrId text);
    void outputText(StrId text);

    OutgoingCall mCall;
    ModemCall mModem;
    std::optional<int> mOutcome; ///< the result to close with
    std::optional<PhoneLogRequest> mCallToLog;
};
