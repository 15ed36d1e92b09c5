// Picture buttons with a look of their own, each made for one window.
#pragma once

#include "ui/buttons/SmartButton.h"

/// A large picture with its caption under it or beside it, as in the view chooser.
class MNSplashButton : public MNSmartButton
{
    Q_OBJECT

public:
    enum class Caption { Below, Beside };

    MNSplashButton(QWidget* parent, BmpId bitmap, Caption caption = Caption::Below);

    QSize sizeHint() const override;

protected:
    void DrawButton(QPainter& painter, const QRect& rect, bool pushed, bool disabled) override;

private:
    int CaptionHeight(int width) const;

    Caption mCaption;
};

/// A picture with no face or frame: the call-timer indicator.
class MNDogearButton : public MNSmartButton
{
    Q_OBJECT

public:
    MNDogearButton(QWidget* parent, BmpId bitmap, StrId balloon = Str::None);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// A button of the button-bar setup. Latched, it lights up green; its balloon shows even when balloons are off.
class MNSetupBBarButton : public MNSmartButton
{
    Q_OBJECT

public:
    MNSetupBBarButton(QWidget* parent, BmpId bitmap, StrId balloon);

    QSize sizeHint() const override;

protected:
    void DrawButton(QPainter& painter, const QRect& rect, bool pushed, bool disabled) override;
    bool IsPushed() const override { return isDown(); }
    void OfferBalloon(const QRect& screenRect) override;
};
