// The base of the modal progress dialogs. The task starts once the dialog is on the screen. Cancel, Esc and the close
// box only raise a flag, which the task sees through the feedback; the dialog closes when the task returns.
#pragma once

#include "res/ids/Progress.h"
#include "ui/Dialog.h"
#include "ui/progress/ThermometerFeedback.h"

class MNThermoDialogBase : public MNDialog
{
    Q_OBJECT

protected:
    MNThermoDialogBase(HelpId help, QWidget* parent, int range = 0, int step = 1, DlgId id = Dlg::Progress,
                       int thermometerId = progress::Bar);

    /// The long task. What it returns is the dialog's result.
    virtual int RunTask() = 0;

    MNThermometerControl& Thermometer() { return mThermometer; }
    RVTaskFeedbackProtocol& Feedback() { return mFeedback; }
    bool IsCancelled() const { return mCancelled; }

    void CmCancel() override { mCancelled = true; }
    void showEvent(QShowEvent* event) override;

private:
    MNThermometerControl& mThermometer;
    bool mCancelled = false;
    bool mStarted = false;
    RVThermometerFeedback mFeedback;
};
