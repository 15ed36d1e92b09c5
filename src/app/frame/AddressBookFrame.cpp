#include "app/frame/AddressBookFrame.h"

#include "res/ids/Commands.h"

void RVABFrame::SetupWindow()
{
    BindViewCommands();
    BindToView(Cmd::SearchByCallStatus, [this](ListView& view) { ChangeSearch(view, AccessType::CallStatus); });
    RVFrame::SetupWindow();
}

void RVABFrame::AddViewType(ViewType type, CmdId command, ViewList::ViewMaker maker)
{
    Views().AddViewType(type, std::move(maker));
    Menus().Bind(command, [this, type] { Views().makeViewWindow(type); });
}
