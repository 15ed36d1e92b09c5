/*
 * Draws two stacked arrow buttons and steps a position while one is held. A press records the
 * arrow in mHeld, starts the timer and steps once; each timeout steps again until Release clears
 * both. Step moves on from StartOfStep, which a subclass can override, and sends Stepped, whereas
 * SetPosition stays silent. Accessibility clients read and set the position through kAccessible,
 * and a value set that way sends Stepped too.
 */
#include "ui/edits/Spin.h"

#include "ui/edits/AccessibleValue.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include <qdrawutil.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace std::chrono_literals;

constexpr auto kRepeatDelay = 400ms;
constexpr auto kRepeatInterval = 80ms;

ValueRange ReadSpin(const MNSpinCtrl& spin)
{
    return {.value = spin.Position(), .minimum = spin.Minimum(), .maximum = spin.Maximum()};
}

// As if an arrow had stepped there.
void SetSpin(MNSpinCtrl& spin, int position)
{
    spin.SetPosition(position);
    emit spin.Stepped(spin.Position());
}

const AccessibleValue<MNSpinCtrl, QAccessible::SpinBox> kAccessible{ReadSpin, SetSpin};

} // namespace

MNSpinCtrl::MNSpinCtrl(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&mRepeat, &QTimer::timeout, this, [this] {
        // The first timeout comes after 400 ms and switches to the short interval, so a held arrow
        // steps at about 0, 400, 480 and 560 ms.
        mRepeat.setInterval(kRepeatInterval);
        Step();
    });
}

void MNSpinCtrl::Initialize(int minimum, int maximum, int position)
{
    mMinimum = minimum;
    // std::clamp needs a minimum no greater than the maximum; a reversed range such as 5 to 2
    // becomes 5 to 5.
    mMaximum = std::max(minimum, maximum);
    SetPosition(position);
}

void MNSpinCtrl::SetPosition(int position)
{
    mPosition = std::clamp(position, mMinimum, mMaximum);
}

void MNSpinCtrl::Step()
{
    // The enum value of the held arrow is the step itself, 1 or -1.
    SetPosition(StartOfStep() + static_cast<int>(mHeld));
    kAccessible.Announce(*this);
    emit Stepped(mPosition);
}

QSize MNSpinCtrl::sizeHint() const
{
    constexpr int kFieldBorders = 8;
    const int line = fontMetrics().height();
    return {line + 2, line + kFieldBorders};
}

QRect MNSpinCtrl::RectOf(Arrow arrow) const
{
    const int half = height() / 2;
    // The lower arrow takes the odd pixel: a height of 21 splits into 10 and 11.
    return arrow == Arrow::Up ? QRect(0, 0, width(), half) : QRect(0, half, width(), height() - half);
}

void MNSpinCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mHeld = RectOf(Arrow::Up).contains(event->pos()) ? Arrow::Up : Arrow::Down;
    update();
    // The timer starts before the step because a slot on Stepped may disable or hide the control,
    // and Release must then find the timer running to stop it.
    mRepeat.start(kRepeatDelay);
    Step();
}

void MNSpinCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Release();
}

bool MNSpinCtrl::event(QEvent* event)
{
    // After any of these the release of the mouse button goes elsewhere.
    const QEvent::Type type = event->type();
    if (type == QEvent::EnabledChange || type == QEvent::Hide || type == QEvent::WindowBlocked)
        Release();
    return QWidget::event(event);
}

void MNSpinCtrl::Release()
{
    mRepeat.stop();
    mHeld = Arrow::None;
    update();
}

void MNSpinCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawArrow(painter, Arrow::Up);
    DrawArrow(painter, Arrow::Down);
}

void MNSpinCtrl::DrawArrow(QPainter& painter, Arrow arrow) const
{
    constexpr int kBorder = 2;
    QStyleOption option;
    option.initFrom(this);
    option.rect = RectOf(arrow).adjusted(kBorder, 0, -kBorder, 0);
    option.state.setFlag(QStyle::State_Sunken, arrow == mHeld);
    qDrawWinButton(&painter, RectOf(arrow), palette(), arrow == mHeld, &palette().button());
    style()->drawPrimitive(arrow == Arrow::Up ? QStyle::PE_IndicatorSpinUp : QStyle::PE_IndicatorSpinDown, &option,
                           &painter, this);
}
