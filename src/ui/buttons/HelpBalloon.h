// The speech bubble that explains a button while the mouse rests on it. There is at most one. It never takes the
// focus, lets clicks through to what lies under it, and goes away on any key and while the program is not the
// active one.
#pragma once

#include "res/Ids.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>

class QPainterPath;

/// Where a balloon lies on the screen, pointer included.
struct BalloonPlace
{
    QRect geometry;
    QPoint anchor; ///< the pointer's tip
};

/// Above the control's middle, to which the pointer reaches, or below it where there is no room above.
BalloonPlace PlaceBalloon(QSize body, const QRect& control, const QRect& screen);

class MNHelpBalloon : public QWidget
{
    Q_OBJECT

public:
    /// The user's choice in the Help menu.
    static bool IsEnabled();
    static void SetEnabled(bool enabled);

    /// What buttons call as the mouse moves over them. The rectangle is in screen coordinates.
    static void BalloonHelp(const QRect& controlRect, StrId text, QWidget* control);
    /// The same, whether or not balloons are enabled.
    static void ShowAlways(const QRect& controlRect, StrId text, QWidget* control);
    static void Dismiss();

    /// Null when there is none.
    static MNHelpBalloon* Current();

    /// Points the balloon at another control; it shows a moment later.
    void Reset(const QRect& controlRect, StrId text, QWidget* control);
    void DisableHelp(bool disable);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MNHelpBalloon();

    static QFont createFont();
    void setPosition();
    void EvTimer();
    void Clear();
    bool IsAbove() const { return mAnchor.y() > 0; }
    QRect Body() const;
    QPainterPath Outline() const;

    std::optional<StrId> mText;
    QRect mControlRect;
    QPointer<QWidget> mControl;
    QPoint mAnchor; ///< in the balloon's own coordinates
    bool mDisabled = false;
    QTimer mTimer;
};
