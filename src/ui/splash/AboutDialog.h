// The about box, the credits, and the chooser of a first view.
#pragma once

#include "ui/splash/SplashDialog.h"

class MNAboutDialog : public MNSplashDialog
{
    Q_OBJECT

public:
    MNAboutDialog(QWidget* parent, Animation animation);

private:
    void BnCredits();
};

class MNCreditsDialog : public MNSplashDialog
{
    Q_OBJECT

public:
    explicit MNCreditsDialog(QWidget* parent);
};

class MNViewDialog : public MNSplashDialog
{
    Q_OBJECT

public:
    MNViewDialog(HelpId helpContext, QWidget* parent);

private:
    void BindButton(int id, CmdId command);
};
