/*
 * Fits a dialog into the free part of the splash window, and runs a timer that hands the logo's
 * frames to that window until the animation finishes or is stopped.
 */
#include "ui/splash/SplashDialog.h"

#include "ui/splash/Splash.h"

#include <QLayout>

MNSplashDialog::MNSplashDialog(HelpId helpContext, QWidget* parent, DlgId templateId, Animation animation)
    : MNDialog(helpContext, parent ? parent : MNSplash::Current(), templateId),
      mMode(animation),
      mAnimation(animation == Animation::Repeats)
{
    connect(&mTimer, &QTimer::timeout, this, &MNSplashDialog::EvTimer);
}

void MNSplashDialog::SetupWindow()
{
    const MNSplash* splash = MNSplash::Current();
    if (!splash)
        return;
    setWindowFlag(Qt::FramelessWindowHint);
    // The layout must not impose its own limits on the window, as the size comes from the splash
    // area and grows only where the contents need more.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    const QRect area = splash->DialogArea();
    setFixedSize(area.size().expandedTo(layout()->minimumSize()));
    move(area.topLeft());
    if (splash->Animates() && mMode != Animation::None)
        mTimer.start(LogoAnimation::kTick);
}

void MNSplashDialog::EvTimer()
{
    if (const std::optional<BmpId> frame = mAnimation.Step(); frame && MNSplash::Current())
        MNSplash::Current()->PaintAnimation(*frame);
    if (mAnimation.IsFinished()) {
        // The timer stops first, so that no later tick cancels the dialog a second time.
        StopAnimation();
        CmCancel();
    }
}
