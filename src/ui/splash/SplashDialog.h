// The base of the small dialogs that stand beside the logo in the splash window, and animate it while they are up.
#pragma once

#include "ui/Dialog.h"
#include "ui/splash/LogoAnimation.h"

#include <QTimer>

class MNSplashDialog : public MNDialog
{
    Q_OBJECT

public:
    enum class Animation { None, Repeats, ClosesDialog };

    /// Without a splash window it is an ordinary dialog.
    MNSplashDialog(HelpId helpContext, QWidget* parent, DlgId templateId, Animation animation = Animation::Repeats);

protected:
    void SetupWindow() override;
    void StopAnimation() { mTimer.stop(); }

private:
    void EvTimer();

    Animation mMode;
    LogoAnimation mAnimation;
    QTimer mTimer;
};
