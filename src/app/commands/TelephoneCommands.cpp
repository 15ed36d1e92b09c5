#include "admin/setup/DialerSettingDialog.h"
#include "app/frame/AddressBookFrame.h"
#include "links/OpenDatabase.h"
#include "links/callerid/CallerIdDialog.h"
#include "links/dialer/DialerDialog.h"
#include "res/ids/Commands.h"

void RVABFrame::BindTelephoneCommands()
{
    Bind(Cmd::PhoneDialer, &RVABFrame::CmDialer);
    Bind(Cmd::CallerId, &RVABFrame::CmCallerID);
    Bind(Cmd::TelephoneSetup, &RVABFrame::CmTelephoneSetup);
}

void RVABFrame::CmDialer()
{
    // A phone call lists no numbers, but a call logged from the dialer is linked to it.
    std::optional<EntryRecord> entry = ReadViewableEntry(OnlySelectedEntry());
    if (entry)
        MNDialDlg(std::move(*entry), this).Run();
    else
        MNDialDlg(QString(), this).Run();
}

void RVABFrame::CmCallerID()
{
    OpenCallerIDDialog(this);
}

void RVABFrame::CmTelephoneSetup()
{
    // The phone log shows the labels of the call statuses.
    if (MNDialerSettingDlg().Execute() == Ctl::Ok)
        Refresh(true);
}
