#include "app/frame/AddressBookFrame.h"
#include "links/OpenDatabase.h"
#include "links/callerid/CallerIdDialog.h"
#include "links/dialer/DialerDialog.h"
#include "res/ids/Commands.h"

void RVABFrame::BindTelephoneCommands()
{
    Menus().Bind(Cmd::PhoneDialer, [this] { CmDialer(); });
    Menus().Bind(Cmd::CallerId, [this] { CmCallerID(); });
}

void RVABFrame::CmDialer()
{
    if (std::optional<EntryRecord> entry = ReadViewableEntry(OnlySelectedEntry()))
        MNDialDlg(std::move(*entry), this).Run();
    else
        MNDialDlg(QString(), this).Run();
}

void RVABFrame::CmCallerID()
{
    OpenCallerIDDialog(this);
}
