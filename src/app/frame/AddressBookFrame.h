// The main window of the address book: it adds the two kinds of view and their commands to the frame.
#pragma once

#include "app/frame/Frame.h"

class RVABFrame final : public RVFrame
{
    Q_OBJECT

public:
    explicit RVABFrame(MNApp& app);

    void SetupWindow() override;
    /// Lets the command open views of that type, and the saved views include them.
    void AddViewType(ViewType type, CmdId command, ViewList::ViewMaker maker);

private:
    void CmAddPeopleEntry();
    void CmAddPhoneLogEntry();

    void BindViewCommands();
    void ChangeSort(ViewType type, CmdId sort);
    void CmToggleAddresses(ListView& view);
    void CmToggleTimeOnList(ListView& view);

    void BindTelephoneCommands();
    void CmDialer();
    void CmCallerID();
    void CmTelephoneSetup();
};
