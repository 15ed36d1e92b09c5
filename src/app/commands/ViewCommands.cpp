/*
 * Passes the sorting, call list and display commands on to the current view. A sort or toggle
 * belongs to one type of view and has no effect while another type, or no view, is current. The
 * two toggles also rename their menu items to match the new state.
 */
#include "app/frame/AddressBookFrame.h"
#include "res/Strings.h"
#include "res/ids/Commands.h"
#include "res/ids/Shell.h"

void RVABFrame::BindViewCommands()
{
    // The handlers outlive the loop, so each captures its own copy of the command.
    for (const CmdId sort : {Cmd::SortByName, Cmd::SortByOrganization, Cmd::SortByZipCode, Cmd::SortByDateDue})
        Menus().Bind(sort, [this, sort] { ChangeSort(ViewType::AddressList, sort); });
    for (const CmdId calls : {Cmd::IncomingCalls, Cmd::OutgoingCalls, Cmd::AllCalls})
        Menus().Bind(calls, [this, calls] { ChangeSort(ViewType::PhoneLog, calls); });
    for (const CmdId step : {Cmd::MoreEntries, Cmd::LessEntries})
        BindToView(step, [step](ListView& view) { view.SendCommandToPanes(step); });
    BindToView(Cmd::ToggleAddresses, [this](ListView& view) { CmToggleAddresses(view); });
    BindToView(Cmd::ToggleTimeOnList, [this](ListView& view) { CmToggleTimeOnList(view); });
}

void RVABFrame::ChangeSort(ViewType type, CmdId sort)
{
    if (ListView* view = Views().CurrentView(); view && view->GetType() == type)
        view->ChangeSort(sort);
}

void RVABFrame::CmToggleAddresses(ListView& view)
{
    if (view.GetType() != ViewType::AddressList)
        return;
    const bool shown = view.ToggleAddresses();
    // The item names what the next click will do, so it offers to hide the addresses once they are
    // shown.
    Menus().SetMenuItemText(Cmd::ToggleAddresses, LoadString(shown ? Str::HideAddresses : Str::ShowAddresses));
}

void RVABFrame::CmToggleTimeOnList(ListView& view)
{
    if (view.GetType() != ViewType::AddressList)
        return;
    const bool shown = view.ToggleDisplayFlag();
    Menus().SetMenuItemText(Cmd::ToggleTimeOnList, LoadString(shown ? Str::HideTimeOnList : Str::ShowTimeOnList));
}
