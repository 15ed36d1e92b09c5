/*
 * Gives picture buttons their drawing, latching, repeating and help. RVSmartButton paints the grey
 * face, lets the subclass's DrawButton fill it and puts the frame on top; a button looks pushed
 * while it is held or latched. Repeating buttons bypass QPushButton's press and release and emit
 * clicked from their own timer. MNSmartButton supplies the face, a picture with or without a
 * caption, and its own rule for when a mouse move offers the balloon.
 */
#include "ui/buttons/SmartButton.h"

#include "platform/Bevels.h"
#include "platform/Colors.h"
#include "res/Strings.h"
#include "res/ids/Buttons.h"
#include "res/ids/Pictures.h"
#include "ui/buttons/AccessibleButtons.h"
#include "ui/buttons/HelpBalloon.h"
#include "ui/drawing/Gdi.h"
#include "workspace/Workspace.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

using namespace std::chrono_literals;

constexpr auto kFirstDelay = 300ms;
constexpr auto kDelayStep = 50ms;

constexpr int kBorder = 3;
constexpr QSize kLeastPicture{16, 16};
constexpr int kCaptionGap = 7;
constexpr QMargins kPictureMargins{kBorder, kBorder, kBorder, kBorder};
constexpr QMargins kCaptionMargins{8, 5, 8, 5};

constexpr std::pair<BmpId, StrId> kDefaultBalloons[] = {
    {Bmp::Calendar, Str::BalloonCalendar},
    {Bmp::Clock, Str::BalloonClock},
    {Bmp::Ok, Str::BalloonOk},
    {Bmp::Cancel, Str::BalloonCancel},
    {Bmp::Help, Str::BalloonHelp},
    {Bmp::Yes, Str::BalloonYes},
    {Bmp::No, Str::BalloonNo},
};

// A text that was given wins. With neither a given text nor a listed picture the result stays
// Str::None.
StrId BalloonFor(BmpId bitmap, StrId given)
{
    const auto* found = std::ranges::find(kDefaultBalloons, bitmap, &std::pair<BmpId, StrId>::first);
    return given == Str::None && found != std::end(kDefaultBalloons) ? found->second : given;
}

} // namespace

// The first wait is 300 ms, the second 250, and from the sixth click on it stays at 50. Counts
// start at 1.
std::chrono::milliseconds RepeatDelay(int clicks)
{
    return std::max(kFirstDelay - (clicks - 1) * kDelayStep, kDelayStep);
}

RVSmartButton::RVSmartButton(QWidget* parent, StrId balloon) : QPushButton(parent)
{
    MakeButtonsAccessible();
    // Tab reaches the button but a click does not move the focus to it.
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(false);
    // Without tracking, moves arrive only while a mouse button is held, and those never offer a
    // balloon.
    setMouseTracking(true);
    SetBalloon(balloon);

    mRepeatTimer.setTimerType(Qt::PreciseTimer);
    connect(&mRepeatTimer, &QTimer::timeout, this, &RVSmartButton::Repeat);
}

void RVSmartButton::SetBalloon(StrId text)
{
    mBalloon = text;
    setAccessibleDescription(LoadString(text));
}

// Repaints and announces only a real change, so callers may set the same state as often as they
// like. mLatched already holds the new state when both happen.
bool RVSmartButton::ChangeState(bool latched)
{
    const bool previous = std::exchange(mLatched, latched);
    if (latched != previous) {
        update();
        AnnounceLatch(*this);
    }
    return previous;
}

void RVSmartButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Color::LightGray);
    // Keeps the pen, brush or clipping that a subclass sets in DrawButton from reaching the frame.
    painter.save();
    DrawButton(painter, rect(), IsPushed(), !isEnabled());
    painter.restore();
    DrawFrame(painter);
}

void RVSmartButton::DrawFrame(QPainter& painter) const
{
    // Only the double border shows the focus: without it a focused button looks like any other.
    DrawButtonFrame(painter, rect(), {.pushed = IsPushed(), .isDefault = hasFocus() && mDefaultBorder});
}

void RVSmartButton::mousePressEvent(QMouseEvent* event)
{
    MNHelpBalloon::Dismiss();
    if (!mRepeats || event->button() != Qt::LeftButton)
        return QPushButton::mousePressEvent(event);

    // QPushButton does not see this press, so the down state is set by hand. Repeat then gives the
    // first click at once and starts the timer.
    setDown(true);
    mClicksWhileHeld = 0;
    Repeat();
}

void RVSmartButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (mRepeats && event->button() == Qt::LeftButton)
        StopRepeating();
    else
        QPushButton::mouseReleaseEvent(event);
}

// The timer starts before the signal goes out, so that a handler that disables or hides the button
// can still stop it through event(). Started afterwards, it would go on clicking. The signal comes
// last also because a handler may delete the button.
void RVSmartButton::Repeat()
{
    mRepeatTimer.start(RepeatDelay(++mClicksWhileHeld));
    emit clicked();
}

void RVSmartButton::StopRepeating()
{
    // A running timer is the sign that a repeating button is held. Buttons that don't repeat get
    // here too, through event(), and must keep their down state.
    if (mRepeatTimer.isActive()) {
        mRepeatTimer.stop();
        setDown(false);
    }
}

// Any move with no mouse button, Shift or Ctrl held offers the balloon.
void RVSmartButton::mouseMoveEvent(QMouseEvent* event)
{
    const bool isHeld = event->buttons() != Qt::NoButton ||
                        (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) != Qt::NoModifier;
    if (!isHeld)
        OfferBalloon(RVGdi::ClientToScreenRect(*this, rect()));
    QPushButton::mouseMoveEvent(event);
}

void RVSmartButton::OfferBalloon(const QRect& screenRect)
{
    // A button without a text still takes away the balloon of the control the mouse came from.
    if (mBalloon == Str::None)
        MNHelpBalloon::Dismiss();
    else
        MNHelpBalloon::BalloonHelp(screenRect, mBalloon, this);
}

void RVSmartButton::keyPressEvent(QKeyEvent* event)
{
    // With auto-default off, QPushButton would ignore Return and Enter here; it still handles the
    // space bar.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        click();
    else
        QPushButton::keyPressEvent(event);
}

void RVSmartButton::focusInEvent(QFocusEvent* event)
{
    // Buttons may have the focus while there is no workspace, and then there is no status bar to
    // write to.
    if (Workspace* workspace = Workspace::Find(); workspace && mBalloon != Str::None)
        workspace->StatusBar().UpdateHelp(mBalloon);
    QPushButton::focusInEvent(event);
}

void RVSmartButton::focusOutEvent(QFocusEvent* event)
{
    if (Workspace* workspace = Workspace::Find(); workspace && mBalloon != Str::None)
        workspace->StatusBar().ClearHelp();
    QPushButton::focusOutEvent(event);
}

bool RVSmartButton::event(QEvent* event)
{
    // After any of these the release of the mouse button goes elsewhere.
    const QEvent::Type type = event->type();
    if (type == QEvent::EnabledChange || type == QEvent::Hide || type == QEvent::WindowBlocked)
        StopRepeating();
    return QPushButton::event(event);
}

MNSmartButton::MNSmartButton(QWidget* parent, BmpId bitmap, StrId balloon)
    : RVSmartButton(parent, BalloonFor(bitmap, balloon)), mBitmapId(bitmap), mBitmap(bitmap)
{
}

// A move offers the balloon unless the left button is held or the mouse has not moved since the last one.
void MNSmartButton::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->globalPosition().toPoint();
    // The test of the left button comes first, so mLastMouse stays as it was during a drag. On the
    // first move after entering it is empty, which counts as a move.
    if (!event->buttons().testFlag(Qt::LeftButton) && std::exchange(mLastMouse, position) != position)
        OfferBalloon(RVGdi::ClientToScreenRect(*this, rect()));
    // Passes over RVSmartButton's version on purpose: that would offer the balloon a second time
    // under its own conditions.
    QPushButton::mouseMoveEvent(event);
}

void MNSmartButton::leaveEvent(QEvent* event)
{
    // Lets the balloon be offered again when the mouse comes back to the very same point.
    mLastMouse.reset();
    RVSmartButton::leaveEvent(event);
}

void MNSmartButton::ChangeBitmap(BmpId bitmap)
{
    mBitmapId = bitmap;
    mBitmap = MNBitmap(bitmap);
    // The size hint depends on the picture, so the layout has to ask for it again. The balloon
    // text stays as it was.
    updateGeometry();
    update();
}

// A picture of 24 by 24 and a caption of 50 by 14 take 24 + 7 + 50 = 81 by 24. Without a picture
// the gap drops out.
QSize MNSmartButton::ContentSize() const
{
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
    const int gap = mBitmap.IsLoaded() ? kCaptionGap : 0;
    return {mBitmap.Size().width() + gap + caption.width(), std::max(mBitmap.Size().height(), caption.height())};
}

// A lone picture of 10 by 10 counts as 16 by 16 and gives a button of 22 by 22. Content of 81 by
// 24 with a caption gives 97 by 34.
QSize MNSmartButton::sizeHint() const
{
    if (text().isEmpty())
        return mBitmap.Size().expandedTo(kLeastPicture).grownBy(kPictureMargins);
    return ContentSize().grownBy(kCaptionMargins);
}

void MNSmartButton::DrawButton(QPainter& painter, const QRect& rect, bool pushed, bool disabled)
{
    if (text().isEmpty())
        return DrawPicture(painter, rect, pushed, disabled);

    const QRect content = rect.marginsRemoved(kCaptionMargins);
    if (!mBitmap.IsLoaded())
        return DrawCaption(painter, content, Qt::AlignCenter, pushed, disabled);

    // In a column of buttons the pictures line up, and so do the captions.
    const int pictureWidth = mBitmap.Size().width();
    // The picture is centred over the full height of the button, not just the part inside the
    // caption's margins.
    DrawPicture(painter, {content.left(), rect.top(), pictureWidth, rect.height()}, pushed, disabled);
    DrawCaption(painter, content.adjusted(pictureWidth + kCaptionGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                pushed, disabled);
}

void MNSmartButton::DrawPicture(QPainter& painter, const QRect& rect, bool pushed, bool disabled) const
{
    // A pushed button moves its picture by one pixel, and DrawCaption moves the text by as much,
    // so the two stay together.
    const int offset = pushed ? 1 : 0;
    if (disabled)
        mBitmap.DrawDisabledBitmapCentered(painter, rect, offset);
    else
        mBitmap.DrawTransparentBitmapCentered(painter, rect, Color::LightGray, offset);
}

void MNSmartButton::DrawCaption(QPainter& painter, const QRect& rect, int flags, bool pushed, bool disabled) const
{
    painter.setPen(disabled ? Color::DarkGray : Color::Black);
    painter.drawText(pushed ? rect.translated(1, 1) : rect, flags | Qt::TextShowMnemonic | Qt::TextDontClip, text());
}
