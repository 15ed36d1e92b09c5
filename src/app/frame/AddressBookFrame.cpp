/*
 * Adds the address list and the phone log to the base frame. The constructor registers a maker for
 * each type of view and ties it to the command that opens the view. SetupWindow then binds the
 * other commands of the address book and hands over to the base class.
 */
#include "app/frame/AddressBookFrame.h"

#include "entry/EntryModify.h"
#include "res/ids/Commands.h"
#include "views/lists/PeopleView.h"
#include "views/lists/PhoneLogView.h"

RVABFrame::RVABFrame(MNApp& app) : RVFrame(app)
{
    AddViewType(ViewType::AddressList, Cmd::ViewAddressList, [](QMdiArea& client) { return new MNPeopleView(client); });
    AddViewType(ViewType::PhoneLog, Cmd::ViewPhoneLog, [](QMdiArea& client) { return new MNPhoneLogView(client); });
}

void RVABFrame::SetupWindow()
{
    Bind(Cmd::AddAddress, &RVABFrame::CmAddPeopleEntry);
    Bind(Cmd::AddPhoneCall, &RVABFrame::CmAddPhoneLogEntry);
    BindViewCommands();
    BindTelephoneCommands();
    BindToView(Cmd::SearchByCallStatus, [this](ListView& view) { ChangeSearch(view, AccessType::CallStatus); });
    // This comes last because the base version ends with ReadStartup, by which time the commands
    // above must be bound.
    RVFrame::SetupWindow();
}

void RVABFrame::AddViewType(ViewType type, CmdId command, ViewList::ViewMaker maker)
{
    Views().AddViewType(type, std::move(maker));
    Menus().Bind(command, [this, type] { Views().makeViewWindow(type); });
}

void RVABFrame::CmAddPeopleEntry()
{
    MNEntryModify::AddEntry(EntryType::Address);
}

void RVABFrame::CmAddPhoneLogEntry()
{
    MNEntryModify::AddEntry(EntryType::PhoneCall);
}
