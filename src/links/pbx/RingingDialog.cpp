/*
 * Shows a ringing call and returns the user's choice as the dialog's result. The call and the
 * dialog point at each other: the server uses the call's pointer to refresh the name or close the
 * window, and the dialog writes the chosen entry into the call before it closes.
 */
#include "links/pbx/RingingDialog.h"

#include "links/callerid/CallerList.h"
#include "links/pbx/PhoneCall.h"
#include "platform/Sound.h"
#include "res/Strings.h"
#include "res/ids/Links.h"

#include <QListWidget>

using namespace call_ringing;

MNPCPhoneRingingDlg::MNPCPhoneRingingDlg(MNPCPhoneCall& call, QWidget* parent)
    : MNDialog(Help::Contents, parent, Dlg::CallRinging), mCall(call)
{
    mCall.ringingDialog = this;
    OnCommand(AnswerCall, [this] { Answer(AnswerCall); });
    OnCommand(AnswerAndLog, [this] { Answer(AnswerAndLog); });
    OnCommand(VoiceMail, [this] { EndDialog(VoiceMail); });
}

MNPCPhoneRingingDlg::~MNPCPhoneRingingDlg()
{
    // Clear and the name update test this pointer, so it must not outlive the dialog.
    mCall.ringingDialog = nullptr;
}

void MNPCPhoneRingingDlg::SetupWindow()
{
    setWindowTitle(LoadString(Str::ProductName) + windowTitle());
    SetControlText(Number, mCall.number);
    UpdateCallerName();

    auto& list = Control<QListWidget>(Callers);
    const int callers = FillCallerList(list, mCall.number, DoNotLinkRow::Yes);
    // Row 0 is the one that links nothing. Exactly one match is preselected at row 1; with none or
    // several, the user must choose.
    list.setCurrentRow(callers == 1 ? 1 : 0);
    Audio();
}

void MNPCPhoneRingingDlg::UpdateCallerName()
{
    SetControlText(Name, mCall.name);
}

void MNPCPhoneRingingDlg::Answer(int button)
{
    mCall.linkedEntry = SelectedCaller(Control<QListWidget>(Callers));
    EndDialog(button);
}

void MNPCPhoneRingingDlg::Audio()
{
    constexpr int kRings = 4;
    // The beeps are only a substitute for when the alarm sound was not played.
    if (PlayAlarmSound())
        return;
    for (int ring = 0; ring < kRings; ++ring)
        Beep();
}
