// The picture window that stands in the middle of the screen while the program starts, and behind the about box.
// A file RVOLOGO.BMP in the current folder, in any case, replaces its logo.
#pragma once

#include "ui/drawing/Bitmap.h"

#include <QWidget>

#include <functional>

class MNSplash : public QWidget
{
    Q_OBJECT

public:
    /// Shows it and makes it the current one. It stays in front of `owner`, but dialogs open in front of it.
    explicit MNSplash(QWidget* owner);
    ~MNSplash() override;

    /// Null when there is none.
    static MNSplash* Current();

    /// The part of the screen, beside the logo, that the splash-style dialogs take.
    QRect DialogArea() const;
    /// Only the built-in logo is animated.
    bool Animates() const { return mAnimates; }
    void PaintAnimation(BmpId frame);

    void AboutDialog();
    /// The start screen: when `restoreViews` opens none, the about box for a moment and then the address list.
    void ViewDialog(const std::function<bool()>& restoreViews);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize ScaledToFont(QSize size) const;
    QPoint LogoPosition() const;
    QPoint AnimationPosition() const;
    int InsideHeight() const;

    MNBitmap mPicture;
    MNBitmap mFrame;
    bool mAnimates;
};
