// The progress window of a job, with its Cancel button. It appears only when the work takes a while.
#pragma once

#include "res/Ids.h"

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

class ProgressWindow final : public QWidget
{
public:
    ProgressWindow(QWidget* parent, const QString& title);

    /// `format` has a place for the number. Without a total the bar only shows that work goes on.
    void SetStatus(StrId format, int number, int total = 0);
    /// Cheap enough for every entry. False once the user has cancelled.
    bool Continue();
    /// Makes way for another window; the next Continue starts afresh.
    void Pause();
    bool WasCancelled() const { return mCancelled; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* mLabel;
    QProgressBar* mBar;
    QElapsedTimer mSinceStart;
    QElapsedTimer mSinceUpdate;
    StrId mFormat{};
    int mNumber = 0;
    int mTotal = 0;
    bool mCancelled = false;
};
