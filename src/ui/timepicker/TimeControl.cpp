/*
 * Shows a movable twelve-hour stretch of the day and lets the user set a time on it. Mouse and
 * keys work out a time in minutes, RoundTime brings it to a step, and SetTime scrolls if the
 * marker would be out of view. Each change of time or scale ends in Show, which keeps both in
 * range, repaints and emits Changing. XOf turns minutes into pixels for drawing, and SetFromPoint
 * does the reverse for the mouse.
 */
#include "ui/timepicker/TimeControl.h"

#include "platform/templates/ControlKind.h"
#include "res/EditControls.h"
#include "rvdb/format/DateFormat.h"
#include "rvos/DateTime.h"
#include "ui/edits/AccessibleValue.h"
#include "ui/edits/UserFormats.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kShownHours = 12;
constexpr int kShownMinutes = kShownHours * kMinutesPerHour;
// The step for a press, and also the distance between the ticks of the scale.
constexpr int kClickStep = 15;
constexpr int kFineStep = 5;
constexpr int kForgivenMinutes = 2;

int WithinDay(int minutes)
{
    // The end of the day is itself allowed, so midnight can be either 0 or kMinutesPerDay.
    return std::clamp(minutes, 0, kMinutesPerDay);
}

QString HourLabel(int hour)
{
    // Hours run from 0 to 24 here: 0 gives "12a", 12 "12p", 13 "1p" and 24 "12a" again.
    const int onDial = hour % 12 == 0 ? 12 : hour % 12;
    return QString::number(onDial) + (hour % 24 < 12 ? u'a' : u'p');
}

const ControlKind kKind{tpl::TimeRuler::kKind, ControlKind::Plain<MNTimeControl>};

ValueRange ReadRuler(const MNTimeControl& ruler)
{
    return {.value = ruler.Time(), .minimum = 0, .maximum = kMinutesPerDay, .step = kFineStep};
}

const AccessibleValue<MNTimeControl, QAccessible::Slider> kAccessible{
    ReadRuler, [](MNTimeControl& ruler, int minutes) { ruler.SetTime(minutes); }};

} // namespace

MNTimeControl::MNTimeControl(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int MNTimeControl::RoundTime(int minutes, Rounding mode, int step)
{
    // Clamping first keeps the remainder below from being negative. The step must not be zero.
    minutes = WithinDay(minutes);
    const int past = minutes % step;
    // With a step of 15, Forgiving takes 62 down to 60 but 63 up to 75.
    const bool down = past == 0 || mode == Rounding::Down || (mode == Rounding::Forgiving && past <= kForgivenMinutes);
    return WithinDay(down ? minutes - past : minutes - past + step);
}

void MNTimeControl::Initialize(int minutes, int viewStart)
{
    // Changing is held back here, so whoever listens to it must fetch the time with Time()
    // afterwards.
    const QSignalBlocker quiet(this);
    Show(minutes, viewStart);
}

void MNTimeControl::SetTime(int minutes)
{
    minutes = WithinDay(minutes);
    // The earliest whole hour that still has the time in view: 19:30 is 1170, rounded up 1200,
    // less 720 gives 480, so a scale starting at 7:00 moves to 8:00. For a time before the scale,
    // the clamp gives the time itself, which Show rounds down to its hour.
    const int earliestStart = RoundTime(minutes, Rounding::Up, kMinutesPerHour) - kShownMinutes;
    Show(minutes, std::clamp(mViewStart, earliestStart, minutes));
}

void MNTimeControl::SetViewStart(int minutes)
{
    Show(mTime, minutes);
}

void MNTimeControl::ScrollEarlier()
{
    // At the start of the day Show brings the start back to 0, finds nothing changed and emits
    // nothing.
    SetViewStart(mViewStart - kMinutesPerHour);
}

void MNTimeControl::ScrollLater()
{
    SetViewStart(mViewStart + kMinutesPerHour);
}

void MNTimeControl::Show(int minutes, int viewStart)
{
    minutes = WithinDay(minutes);
    // The scale starts on a whole hour from 0 to 720, so its end does not pass midnight.
    viewStart = std::min(RoundTime(viewStart, Rounding::Down, kMinutesPerHour), kMinutesPerDay - kShownMinutes);
    if (minutes == mTime && viewStart == mViewStart)
        return;
    // Both fields are set before anyone is told, so a listener that asks for Time() or ViewStart()
    // gets the new values. Scrolling alone emits Changing too, with the same time.
    mTime = minutes;
    mViewStart = viewStart;
    update();
    kAccessible.Announce(*this);
    emit Changing(mTime);
}

QString MNTimeControl::ValueText() const
{
    return RvdbFormatTime(mTime, TimeStyle::Edit, UserPreferences());
}

int MNTimeControl::LabelWidth() const
{
    // The last bit makes the width odd, 24 becoming 25.
    return fontMetrics().horizontalAdvance(QStringLiteral("12m")) | 1;
}

int MNTimeControl::PixelsPerHour() const
{
    // One label's width is kept free for the halves of the outer labels that stick out past the
    // end ticks. At least 1 is returned, since SetFromPoint divides by it.
    return std::max(1, (width() - LabelWidth()) / kShownHours);
}

int MNTimeControl::XOf(int minutes) const
{
    // Pixels left over by the whole-pixel hours are shared between both ends: 400 wide at 31 an
    // hour leaves 28, so the first tick is at 14.
    const int firstTick = (width() - kShownHours * PixelsPerHour()) / 2;
    return firstTick + (minutes - mViewStart) * PixelsPerHour() / kMinutesPerHour;
}

QSize MNTimeControl::sizeHint() const
{
    // Two pixels to every five minutes at least, so that dragging reaches each step.
    constexpr int kLabelGap = 8;
    const int hour = std::max(LabelWidth() + kLabelGap, 2 * kMinutesPerHour / kFineStep);
    // PixelsPerHour takes the label's width off again, so at this size it gives exactly `hour`.
    return {kShownHours * hour + LabelWidth(), 3 * fontMetrics().lineSpacing()};
}

void MNTimeControl::SetFromPoint(int x, int step)
{
    // At 24 pixels an hour and a start of 420, a point 61 pixels past the first tick is 420 + 152
    // = 572, which a step of 15 forgives to 570. A point beyond the scale gives a time out of
    // view, and SetTime scrolls to it.
    const int minutes = mViewStart + (x - XOf(mViewStart)) * kMinutesPerHour / PixelsPerHour();
    SetTime(RoundTime(minutes, Rounding::Forgiving, step));
}

void MNTimeControl::keyPressEvent(QKeyEvent* event)
{
    // Rounding back towards the old time stops at the nearest step: from 452, Left gives 447 and
    // then 450, Right gives 457 and then 455.
    if (event->key() == Qt::Key_Left)
        SetTime(RoundTime(mTime - kFineStep, Rounding::Up, kFineStep));
    else if (event->key() == Qt::Key_Right)
        SetTime(RoundTime(mTime + kFineStep, Rounding::Down, kFineStep));
    else
        QWidget::keyPressEvent(event);
}

void MNTimeControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || event->pos().x() < XOf(mViewStart))
        return;
    mDragging = true;
    SetFromPoint(event->pos().x(), kClickStep);
}

void MNTimeControl::mouseMoveEvent(QMouseEvent* event)
{
    // Moves count only after a press that mousePressEvent accepted, and go in finer steps than the
    // press did.
    if (mDragging)
        SetFromPoint(event->pos().x(), kFineStep);
}

void MNTimeControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mDragging = false;
    // Letting go above or below the ruler keeps the time but does not commit it; the horizontal
    // position does not matter.
    if (event->pos().y() >= 0 && event->pos().y() < height())
        emit Committed(mTime);
}

void MNTimeControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().windowText().color());
    DrawScale(painter);
    DrawLabels(painter);
    DrawMarker(painter);
}

void MNTimeControl::DrawScale(QPainter& painter) const
{
    const int y = height() / 2;
    painter.drawLine(0, y, width(), y);
    for (int minutes = 0; minutes <= kShownMinutes; minutes += kClickStep) {
        const int past = minutes % kMinutesPerHour;
        // At a height of 48, the hours get 12 pixels, the half hours 6 and the quarters 3.
        const int length = height() / (past == 0 ? 4 : past == kMinutesPerHour / 2 ? 8 : 16);
        const int x = XOf(mViewStart + minutes);
        painter.drawLine(x, y, x, y + length);
    }
}

void MNTimeControl::DrawLabels(QPainter& painter) const
{
    const int bottom = height() / 2 - 1;
    const int top = std::max(0, bottom - fontMetrics().lineSpacing());
    // Thirteen labels, as both ends of the scale have one.
    for (int tick = 0; tick <= kShownHours; ++tick) {
        const int minutes = mViewStart + tick * kMinutesPerHour;
        const QRect box(XOf(minutes) - PixelsPerHour() / 2, top, PixelsPerHour(), bottom - top);
        painter.drawText(box, Qt::AlignCenter, HourLabel(minutes / kMinutesPerHour));
    }
}

void MNTimeControl::DrawMarker(QPainter& painter) const
{
    if (mTime < mViewStart || mTime > mViewStart + kShownMinutes)
        return;
    const int line = height() / 2;
    const int head = 3 * line / 8;
    const int wing = head - 1;
    const int stem = (2 * head - 1) / 6;
    const QPolygon arrow({{0, 1},
                          {wing, head},
                          {stem, head},
                          {stem, 2 * head - 1},
                          {-stem, 2 * head - 1},
                          {-stem, head},
                          {-wing, head}});
    painter.setBrush(palette().windowText());
    painter.drawPolygon(arrow.translated(XOf(mTime), line));
}
