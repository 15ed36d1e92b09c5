/*
 * Keeps one balloon window in gCurrent, makes it at the first request and uses it again for later
 * ones. A request passes through Reset, which stores the text and the control, works out place and
 * shape, and starts the timer. The window appears only at the first tick, if the mouse is still
 * over the control, and every later tick checks that again. Clear hides the window but leaves the
 * object alive; only turning balloons off, or the program's end, deletes it.
 */
#include "ui/buttons/HelpBalloon.h"

#include "platform/Colors.h"
#include "res/Strings.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <chrono>
#include <limits>

namespace {

constexpr std::chrono::milliseconds kTick{250};
constexpr int kPointerHeight = 32;
constexpr int kPointerSixths = 6; // the pointer's foot is the second sixth of the body's edge
constexpr int kCornerRadius = 5;
constexpr int kTextLeft = 6; // the text is measured from here, which makes the body that much wider
constexpr int kTextInset = 2;
constexpr int kFontPixels = 12;
constexpr int kLongestText = 300;

// A text that comes out too high at one width is tried at the next.
struct Measure
{
    int right;
    int greatestHeight;
};
// Less kTextLeft, the wrapping widths are 164, 294 and 414. A text 400 high at the first width is
// measured again at 294 and stays there if it is at most 600 high. The last entry has no limit, so
// the loop always ends with a size that is used.
constexpr Measure kMeasures[] = {{170, 340}, {300, 600}, {420, std::numeric_limits<int>::max()}};

bool gEnabled = false;
QPointer<MNHelpBalloon> gCurrent;

// Returns the body without the pointer. A text measured as 150 by 30 gives a body of 156 by 34.
QSize BodySize(const QFontMetrics& metrics, const QString& text)
{
    QSize size;
    for (const auto [right, greatestHeight] : kMeasures) {
        size = metrics.boundingRect({0, 0, right - kTextLeft, 0}, Qt::TextWordWrap, text).size();
        if (size.height() <= greatestHeight)
            break;
    }
    // The text stands that far inside the outline at the top and the bottom too, or its last line would cross it.
    return size.grownBy({kTextLeft, kTextInset, 0, kTextInset});
}

} // namespace

// With a body of 100 by 40, a control of 20 by 20 at (200, 300) and a roomy screen, the size is
// 100 by 72, the tip is at (210, 310) and the corner at (210, 238). Where the right side lacks
// room, the balloon ends at the control's middle instead of starting there.
BalloonPlace PlaceBalloon(QSize body, const QRect& control, const QRect& screen)
{
    const QSize size(body.width(), body.height() + kPointerHeight);
    const QPoint middle(control.left() + control.width() / 2, control.top() + control.height() / 2);
    const bool fitsRight = middle.x() + size.width() <= screen.left() + screen.width();
    const bool fitsAbove = middle.y() - size.height() >= screen.top();
    const QPoint corner(fitsRight ? middle.x() : middle.x() - size.width(),
                        fitsAbove ? middle.y() - size.height() : middle.y());
    return {QRect(corner, size), middle};
}

bool MNHelpBalloon::IsEnabled()
{
    return gEnabled;
}

void MNHelpBalloon::SetEnabled(bool enabled)
{
    gEnabled = enabled;
    // The QPointer in gCurrent turns null by itself when the balloon is deleted, so the next
    // request makes a new one.
    if (!enabled)
        delete Current();
}

void MNHelpBalloon::BalloonHelp(const QRect& controlRect, StrId text, QWidget* control)
{
    if (gEnabled)
        ShowAlways(controlRect, text, control);
    else
        delete Current();
}

void MNHelpBalloon::ShowAlways(const QRect& controlRect, StrId text, QWidget* control)
{
    if (!gCurrent)
        gCurrent = new MNHelpBalloon;
    // Buttons ask again with each mouse move. Skipping a text that is already set keeps those
    // calls from restarting the timer, which would put off the balloon for as long as the mouse
    // moves. Clear empties mText, so the same text can come back after a dismissal.
    if (gCurrent->mText != text)
        gCurrent->Reset(controlRect, text, control);
}

void MNHelpBalloon::Dismiss()
{
    if (gCurrent)
        gCurrent->Clear();
}

MNHelpBalloon* MNHelpBalloon::Current()
{
    return gCurrent;
}

// The signal below reports only changes of the application's state, so mDisabled has to start from
// the present one.
MNHelpBalloon::MNHelpBalloon()
    : QWidget(nullptr,
              Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput),
      mDisabled(QApplication::applicationState() != Qt::ApplicationActive)
{
    setObjectName("RVOHelpBox");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(createFont());

    mTimer.setInterval(kTick);
    connect(&mTimer, &QTimer::timeout, this, &MNHelpBalloon::EvTimer);
    connect(qApp, &QApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { DisableHelp(state != Qt::ApplicationActive); });
    // The balloon has no parent that would delete it.
    connect(qApp, &QApplication::aboutToQuit, this, &QObject::deleteLater);
}

QFont MNHelpBalloon::createFont()
{
    QFont font("Arial");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kFontPixels);
    return font;
}

// Clears first, so that a request that can't be met still takes the old balloon away. In that case
// mText stays empty and the next request is tried afresh.
void MNHelpBalloon::Reset(const QRect& controlRect, StrId text, QWidget* control)
{
    Clear();
    // The accessible name is also the text that setPosition measures and paintEvent draws, so it
    // is set before either runs.
    setAccessibleName(LoadString(text).left(kLongestText));
    if (mDisabled || !control || accessibleName().isEmpty())
        return;

    mText = text;
    mControlRect = controlRect;
    mControl = control;
    setPosition();
    // Installed on the application, because the balloon never has the focus and would see no keys
    // of its own. Clear takes the filter out again.
    qApp->installEventFilter(this);
    mTimer.start();
}

void MNHelpBalloon::DisableHelp(bool disable)
{
    mDisabled = disable;
    if (disable)
        Clear();
}

void MNHelpBalloon::Clear()
{
    mText.reset();
    mTimer.stop();
    qApp->removeEventFilter(this);
    hide();
}

// The order matters: mAnchor and the new geometry must both be set before Outline runs, since Body
// and IsAbove read them. Above the control the anchor's y equals the window's height; below it, y
// is 0.
void MNHelpBalloon::setPosition()
{
    const QSize body = BodySize(fontMetrics(), accessibleName());
    const BalloonPlace place = PlaceBalloon(body, mControlRect, mControl->screen()->geometry());
    mAnchor = place.anchor - place.geometry.topLeft();
    setGeometry(place.geometry);

    // Just the pixels that the outline and its inside cover.
    QBitmap shape(size());
    shape.fill(Qt::color0);
    QPainter painter(&shape);
    painter.setPen(Qt::color1);
    painter.setBrush(Qt::color1);
    painter.drawPath(Outline());
    painter.end();
    setMask(shape);
}

void MNHelpBalloon::EvTimer()
{
    // mControl turns null if the control is destroyed while its balloon is pending or shown.
    if (mControl && mControl->isVisible() && mControlRect.contains(QCursor::pos()))
        show();
    else
        Clear();
}

bool MNHelpBalloon::eventFilter(QObject*, QEvent* event)
{
    // A key that turns out to be a shortcut sends ShortcutOverride but no KeyPress, so both are
    // watched. Returning false lets the key go on to its receiver.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
        Clear();
    return false;
}

QRect MNHelpBalloon::Body() const
{
    return IsAbove() ? rect().adjusted(0, 0, 0, -kPointerHeight) : rect().adjusted(0, kPointerHeight, 0, 0);
}

// Built from the corner points, the body is one pixel narrower and lower than its QRect, which
// keeps the line on the last row and column inside the window. In a window 156 wide the pointer's
// foot runs from x 26 to x 52. Uniting the two shapes leaves no line between body and pointer.
QPainterPath MNHelpBalloon::Outline() const
{
    const QRectF body(Body().topLeft(), Body().bottomRight());
    QPainterPath outline;
    outline.addRoundedRect(body, kCornerRadius, kCornerRadius);

    const int foot = width() / kPointerSixths;
    const qreal edge = IsAbove() ? body.bottom() : body.top();
    QPainterPath pointer;
    pointer.addPolygon(QPolygonF({QPointF(foot, edge), QPointF(mAnchor), QPointF(2 * foot, edge)}));
    pointer.closeSubpath();
    return outline.united(pointer);
}

void MNHelpBalloon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Color::Black);
    painter.setPen(Color::Black);
    painter.setBrush(Color::White);
    painter.drawPath(Outline());
    // A text measured 150 wide has a body of 156 and gets 152 here, so each measured line still
    // fits.
    painter.drawText(Body().marginsRemoved({kTextInset, kTextInset, kTextInset, kTextInset}),
                     Qt::TextWordWrap | Qt::TextDontClip, accessibleName());
}
