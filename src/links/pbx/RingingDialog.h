// Announces an incoming call with the addresses that it may be from. Its result is the id of the button pressed.
#pragma once

#include "ui/Dialog.h"

struct MNPCPhoneCall;

class MNPCPhoneRingingDlg : public MNDialog
{
public:
    /// The call must outlive the dialog. Answering links it to the selected address.
    MNPCPhoneRingingDlg(MNPCPhoneCall& call, QWidget* parent);
    ~MNPCPhoneRingingDlg() override;

    void UpdateCallerName();

private:
    void SetupWindow() override;
    void Answer(int button);
    static void Audio();

    MNPCPhoneCall& mCall;
};
