/*
 * Sends the call to the dialer program while the window is being set up, and closes again if the
 * program acknowledges it. After a failure the window stays, and the user can still ask for a log
 * entry.
 */
#include "links/pbx/DialingDialog.h"

#include "links/pbx/DialerCommands.h"
#include "links/pbx/PhoneServer.h"
#include "platform/CursorScope.h"
#include "res/Strings.h"
#include "res/ids/Links.h"
#include "rvdb/format/NameFormat.h"

using namespace pbx_dialing;

MNPCPhoneDialingDlg::MNPCPhoneDialingDlg(const OutgoingCall& call, QWidget* parent)
    : MNDialog(Help::Dialing, parent, Dlg::PbxDialing), mCall(call)
{
    OnCommand(LogCall, [this] { CmHandleLogCallBtn(); });
}

void MNPCPhoneDialingDlg::SetupWindow()
{
    const CursorScope hourglass;
    // Must come before dialling: the request to log this call can be handled while the dial
    // command still waits for its answer.
    SetPendingOutgoingCall(mCall.LogRequest());
    const QString title = mCall.entry ? RvdbFormatEntryTitle(*mCall.entry) : QString();
    const bool isDialled = MNDialerDialNumber(mCall.dialString, title) == DdeResult::Acknowledged;
    SetControlText(StatusLine, LoadString(isDialled ? Str::PbxDialingSucceeded : Str::PbxDialingFailed));
    if (isDialled)
        EndDialog(Ctl::Cancel);
}

void MNPCPhoneDialingDlg::CmHandleLogCallBtn()
{
    mCallToLog = mCall.LogRequest();
    EndDialog(Ctl::Ok);
}
