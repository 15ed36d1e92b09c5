/*
 * Passes a task's messages and counts on to the bar, and makes CheckCancel the point where waiting
 * events are handled.
 */
#include "ui/progress/ThermometerFeedback.h"

#include "ui/progress/Thermometer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

RVThermometerFeedback::RVThermometerFeedback(MNThermometerControl& thermometer, bool& cancelled)
    : mThermometer(thermometer), mCancelled(cancelled)
{
    // The window is looked up once, so the bar must already be inside its dialog.
    thermometer.window()->installEventFilter(this);
}

void RVThermometerFeedback::SetMessage(const QString& text)
{
    mThermometer.SetText(text);
}

void RVThermometerFeedback::SetProgress(std::int64_t done, std::int64_t total)
{
    mThermometer.SetProgress(done, total);
}

Status RVThermometerFeedback::CheckCancel()
{
    // Esc counts only during this dispatch. The rollback restores the earlier value, so a nested
    // call does not switch the filter off for the outer one.
    const QScopedValueRollback dispatching(mDispatching, true);
    QCoreApplication::processEvents();
    return mCancelled ? Status::Cancelled : Status::Ok;
}

bool RVThermometerFeedback::eventFilter(QObject*, QEvent* event)
{
    if (mDispatching && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        mCancelled = true;
    // The key still goes on to its receiver.
    return false;
}
