/*
 * Connects the workspace's telephone functions to the dialer, the call dialogs and the dial code
 * dialog, using the current database's settings.
 */
#include "links/Telephony.h"

#include "links/dialer/DialCodeDialog.h"
#include "links/dialer/DialString.h"
#include "links/dialer/DialerDialog.h"
#include "links/dialer/OutgoingCall.h"
#include "rvdb/Database.h"
#include "rvdb/Entry.h"
#include "workspace/Workspace.h"

void DialerTelephony::ShowDialer(const QString& number, QWidget* parent)
{
    MNDialDlg(number, parent).Run();
}

void DialerTelephony::DialPhoneRow(const PhoneRowCall& call, QWidget* parent)
{
    const OutgoingCall outgoing{.dialString =
                                    BuildDialString(call.number, call.dialCode, DialPlan::Read(CurrentDatabase())),
                                .entry = call.entry ? &call.entry->Record() : nullptr,
                                .row = call.row,
                                .editor = call.editor};
    // A request comes back only if the call is to be logged; its editor opens after PlaceCall has
    // returned.
    if (const std::optional<PhoneLogRequest> log = PlaceCall(outgoing, parent))
        MNAddPhoneLog::Open(*log);
}

int DialerTelephony::ChooseDialCode(const QString& description, int dialCode, int row, QWidget* parent)
{
    const PhoneLabels& labels = CurrentDatabase().System().DefaultPhoneLabels();
    // The dialog holds a reference to the parameter dialCode and OK writes the choice there, so
    // without OK the code passed in is returned.
    MNDialCodeDlg(RvdbFormatPhoneDescription({.description = description}, row, labels), dialCode, parent).Execute();
    return dialCode;
}
