// The feedback of a long task that runs under a thermometer. Asking whether to stop lets the waiting events through,
// which keeps the windows alive and is how the Cancel button and Esc are noticed.
#pragma once

#include "rvos/TaskFeedback.h"

#include <QObject>

class MNThermometerControl;

class RVThermometerFeedback : public QObject, public RVTaskFeedbackProtocol
{
    Q_OBJECT

public:
    /// The dialog owns the flag, and raises it from its Cancel button.
    RVThermometerFeedback(MNThermometerControl& thermometer, bool& cancelled);

    void SetMessage(const QString& text) override;
    void SetProgress(std::int64_t done, std::int64_t total) override;
    Status CheckCancel() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MNThermometerControl& mThermometer;
    bool& mCancelled;
    bool mDispatching = false;
};
