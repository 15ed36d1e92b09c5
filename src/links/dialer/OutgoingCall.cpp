/*
 * Places a call through the dialing dialog that suits the user's port and returns a log request if
 * that dialog has one.
 */
#include "links/dialer/OutgoingCall.h"

#include "links/fax/FaxCommands.h"
#include "links/modem/ModemDialog.h"
#include "links/pbx/DialingDialog.h"
#include "rvdb/Database.h"
#include "rvdb/format/NameFormat.h"
#include "rvdb/system/PhoneRecords.h"
#include "workspace/Workspace.h"

#include <QScopeGuard>

namespace {

// The two dialog classes need only share Execute and CallToLog by name; the request is read after
// the dialog has finished.
template <typename DialingDialog>
std::optional<PhoneLogRequest> Run(DialingDialog&& dialog)
{
    dialog.Execute();
    return dialog.CallToLog();
}

} // namespace

PhoneLogRequest OutgoingCall::LogRequest() const
{
    PhoneLogRequest request;
    if (entry)
        request.linkTo = entry->id;
    if (entry && entry->IsAddress())
        request.party = RvdbFormatPersonName(entry->address, NameOrder::FirstNameFirst);
    // A call that is not to a phone row leaves the request's number unset.
    if (IsToPhoneRow())
        request.number = RvdbFormatPhoneNumber(entry->address.phones[row]);
    return request;
}

std::optional<PhoneLogRequest> PlaceCall(const OutgoingCall& call, QWidget* parent)
{
    MNUserPhone phone(CurrentDatabase().User());
    static_cast<void>(phone.Transfer(TransferMode::Read));

    MNWinFaxGoIdle();
    // The guard calls MNWinFaxGoActive on every way out, after the chosen dialog has finished.
    const auto wakeFaxProgram = qScopeGuard(MNWinFaxGoActive);
    if (phone.port == DialPort::Dde)
        return Run(MNPCPhoneDialingDlg(call, parent));
    return Run(MNDialANumber(call, phone.port, phone.modem, parent));
}
