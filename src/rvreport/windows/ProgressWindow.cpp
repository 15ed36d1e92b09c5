/*
 * Shows how far a job has come, and lets the user cancel it, while the job keeps the event loop
 * waiting. The job calls SetStatus, which just stores its values, and then Continue, which
 * displays them and handles events; mSinceStart decides when the window may appear and
 * mSinceUpdate how often it is refreshed. The Cancel button, its shortcut and closing the window
 * all set mCancelled, which is not cleared again, so a cancel outlasts Pause.
 */
#include "rvreport/windows/ProgressWindow.h"

#include "res/Strings.h"
#include "res/ids/Printing.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

constexpr int kShowAfterMs = 300;
constexpr int kUpdateEveryMs = 40;
constexpr int kWidthInChars = 50;

} // namespace

ProgressWindow::ProgressWindow(QWidget* parent, const QString& title)
    : QWidget(parent, Qt::Dialog), mLabel(new QLabel), mBar(new QProgressBar)
{
    setObjectName("PrintProgress");
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);

    mBar->setTextVisible(false);
    mBar->setAccessibleName(LoadString(Str::PrintProgress));
    mBar->setMinimumWidth(fontMetrics().averageCharWidth() * kWidthInChars);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { mCancelled = true; });
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, buttons, &QDialogButtonBox::rejected);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(mLabel);
    layout->addWidget(mBar);
    layout->addWidget(buttons);
}

void ProgressWindow::SetStatus(StrId format, int number, int total)
{
    mFormat = format;
    mNumber = number;
    mTotal = total;
}

bool ProgressWindow::Continue()
{
    if (mCancelled)
        return false;
    // The first call after construction or Pause starts the clock and goes on to handle events.
    // Later calls return at once until 40 ms have passed since the last update.
    if (!mSinceStart.isValid())
        mSinceStart.start();
    else if (!mSinceUpdate.hasExpired(kUpdateEveryMs))
        return true;

    if (mSinceStart.hasExpired(kShowAfterMs)) {
        mLabel->setText(FormatString(mFormat, mNumber));
        mBar->setMaximum(mTotal);
        // A maximum of 0 makes the bar a busy indicator, which needs no number.
        mBar->setValue(mTotal > 0 ? mNumber : -1);
        show();
    }
    // Until this window holds the input back, clicks would reach the windows behind it.
    QCoreApplication::processEvents(isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    mSinceUpdate.start();
    return !mCancelled;
}

void ProgressWindow::Pause()
{
    hide();
    mSinceStart.invalidate();
}

void ProgressWindow::closeEvent(QCloseEvent*)
{
    mCancelled = true;
}
