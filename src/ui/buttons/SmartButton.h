// The push buttons that show a picture. They explain themselves in a balloon and, while they have the focus, in the
// status bar; they can stay latched and repeat while held; and a click leaves the focus where it is.
#pragma once

#include "res/ids/Common.h"
#include "ui/drawing/Bitmap.h"

#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <optional>

/// How long a held button waits after its `clicks`-th click.
std::chrono::milliseconds RepeatDelay(int clicks);

/// The frame and the behaviour; a subclass draws the face.
class RVSmartButton : public QPushButton
{
    Q_OBJECT

public:
    StrId Balloon() const { return mBalloon; }
    /// The text of the balloon and the status bar, or Str::None.
    void SetBalloon(StrId text);

    /// Shows the focus by a double black border. Without it a focused button looks like any other.
    void SetDefaultBorder(bool on) { mDefaultBorder = on; }
    /// Clicks when pressed and ever faster while held, and not on release.
    void SetRepeats(bool on) { mRepeats = on; }

    bool IsLatched() const { return mLatched; }
    /// Latches the button down or lets it up. Returns the previous state.
    bool ChangeState(bool latched);

protected:
    explicit RVSmartButton(QWidget* parent, StrId balloon = Str::None);

    /// Draws between the grey face and the frame. `rect` is the whole button.
    virtual void DrawButton(QPainter& painter, const QRect& rect, bool pushed, bool disabled) = 0;
    virtual bool IsPushed() const { return isDown() || mLatched; }
    virtual void OfferBalloon(const QRect& screenRect);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    void DrawFrame(QPainter& painter) const;
    void Repeat();
    void StopRepeating();

    StrId mBalloon;
    bool mDefaultBorder = false;
    bool mRepeats = false;
    bool mLatched = false;
    int mClicksWhileHeld = 0;
    QTimer mRepeatTimer;
};

/// A picture, with the button's text beside it if it has one.
class MNSmartButton : public RVSmartButton
{
    Q_OBJECT

public:
    /// Without a balloon text the common pictures (OK, Cancel, Help, ...) bring their own.
    MNSmartButton(QWidget* parent, BmpId bitmap, StrId balloon = Str::None);

    BmpId BitmapId() const { return mBitmapId; }
    void ChangeBitmap(BmpId bitmap);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    const MNBitmap& Bitmap() const { return mBitmap; }
    void DrawButton(QPainter& painter, const QRect& rect, bool pushed, bool disabled) override;
    void DrawPicture(QPainter& painter, const QRect& rect, bool pushed, bool disabled) const;
    void DrawCaption(QPainter& painter, const QRect& rect, int flags, bool pushed, bool disabled) const;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QSize ContentSize() const;

    BmpId mBitmapId;
    MNBitmap mBitmap;
    std::optional<QPoint> mLastMouse; ///< on the screen
};
