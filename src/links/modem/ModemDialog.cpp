/*
 * Runs one modem call from a dialog: setting up the window starts the call, its signals update the
 * status line, and its end closes the window. The result is settled in mOutcome before that end,
 * by success or else by the first request to close. Log Call is enabled only on success and closes
 * the dialog itself.
 */
#include "links/modem/ModemDialog.h"

#include "platform/Sound.h"
#include "res/Strings.h"
#include "res/ids/Links.h"

using namespace modem_dialing;

MNDialANumber::MNDialANumber(const OutgoingCall& call, DialPort port, const ModemSettings& modem, QWidget* parent)
    : MNDialog(Help::Dialing, parent, Dlg::ModemDialing), mCall(call), mModem(call.dialString, port, modem)
{
    OnCommand(LogCall, [this] { CmHandleLogCallBtn(); });
    connect(&mModem, &ModemCall::Progressed, this, &MNDialANumber::outputText);
    connect(&mModem, &ModemCall::Failed, this, &MNDialANumber::ShowFailure);
    connect(&mModem, &ModemCall::Succeeded, this, &MNDialANumber::ShowSuccess);
    connect(&mModem, &ModemCall::Ended, this, [this] { EndDialog(mOutcome.value_or(Ctl::Cancel)); });
}

void MNDialANumber::SetupWindow()
{
    EnableControl(LogCall, false);
    mModem.Start();
}

void MNDialANumber::CmHandleLogCallBtn()
{
    mCallToLog = mCall.LogRequest();
    mCallToLog->parentEditor = mCall.editor;
    if (!mCall.IsToPhoneRow())
        mCallToLog->number = mCall.dialString;
    // By now ShowSuccess has set mOutcome to Ok, so an Ended that arrives during the shutdown
    // closes with the same result as the line below.
    mModem.shutDownModem();
    EndDialog(Ctl::Ok);
}

void MNDialANumber::HangUp(int result)
{
    // The first outcome stays. After a successful dialling, pressing Cancel, which then serves to
    // hang up, still closes with Ok.
    mOutcome = mOutcome.value_or(result);
    mModem.shutDownModem();
}

void MNDialANumber::ShowSuccess()
{
    mOutcome = Ctl::Ok;
    Beep();
    EnableControl(LogCall, true);
    SetControlText(Ctl::Cancel, LoadString(Str::HangUpButton));
    outputText(Str::NumberDialed);
}

void MNDialANumber::ShowFailure(StrId text)
{
    Beep();
    outputText(text);
}

void MNDialANumber::outputText(StrId text)
{
    SetControlText(StatusLine, LoadString(text));
    repaint(); // the modem may be given a pause before the next event
}
