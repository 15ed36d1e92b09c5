/*
 * Ties a long task to the life of its dialog: the first show queues the task, and what it returns
 * ends the dialog.
 */
#include "ui/progress/ThermoDialog.h"

#include "ui/progress/Thermometer.h"

#include <QTimer>

#include <utility>

MNThermoDialogBase::MNThermoDialogBase(HelpId help, QWidget* parent, int range, int step, DlgId id, int thermometerId)
    : MNDialog(help, parent, id),
      mThermometer(Control<MNThermometerControl>(thermometerId)),
      mFeedback(mThermometer, mCancelled)
{
    mThermometer.Initialize(0, range, step);
}

void MNThermoDialogBase::showEvent(QShowEvent* event)
{
    MNDialog::showEvent(event);
    // A dialog hidden and shown again must not start a second run. The zero timer lets this event
    // finish before the task takes over the thread.
    if (!std::exchange(mStarted, true))
        QTimer::singleShot(0, this, [this] { EndDialog(RunTask()); });
}
