/*
 * Turns mouse and key events into changes of an MNCalendar and tells the outside about them. Every
 * change of the date passes through Announce, which informs screen readers, repaints and emits
 * DateChanged; DayChosen is a separate signal for the moment the user settles on a day. Selecting
 * happens on the press and choosing on the release, for the mouse and for Enter.
 */
#include "ui/calendar/CalendarControl.h"

#include "platform/templates/ControlKind.h"
#include "res/EditControls.h"
#include "ui/calendar/AccessibleCalendar.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

namespace {

bool IsEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

const ControlKind kKind{tpl::MonthGrid::kKind, ControlKind::Plain<MNCalControl>};

} // namespace

MNCalControl::MNCalControl(QWidget* parent) : QWidget(parent)
{
    MakeCalendarsAccessible();
    setFocusPolicy(Qt::StrongFocus);
    // The control keeps exactly the size of the calendar's frame, which Measure works out.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Measure();
}

void MNCalControl::SetDate(un_date_time date)
{
    mCalendar.ShowMonthOf(date);
    Announce();
}

void MNCalControl::SelectDay(un_date_time day)
{
    mCalendar.MoveTo(day);
    Announce();
}

void MNCalControl::ChooseDay(un_date_time day)
{
    // The selection comes first, so that whoever receives DayChosen reads the new day from Date().
    SelectDay(day);
    emit DayChosen();
}

void MNCalControl::ChangeDate(int key)
{
    mCalendar.ChangeDate(key);
    Announce();
}

QString MNCalControl::ValueText() const
{
    return QLocale::c().toString(Date().ToQDate());
}

// Also runs after a key that moved nothing, so DateChanged does not prove that the date is a
// different one.
void MNCalControl::Announce()
{
    AnnounceDate(*this);
    update();
    emit DateChanged();
}

void MNCalControl::Measure()
{
    mCalendar.SetDimensions(fontMetrics(), fontInfo().pixelSize());
    // The size hint is the frame just computed, so the layout has to ask for it again.
    updateGeometry();
}

void MNCalControl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        Measure();
    QWidget::changeEvent(event);
}

void MNCalControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    mCalendar.Draw(painter, ColorOfDay());
}

void MNCalControl::keyPressEvent(QKeyEvent* event)
{
    // Set by a fresh press and kept through its repeats. An Enter already held down on arrival
    // sends only repeats here and leaves this false; any other key clears it.
    mEnterPressed = IsEnter(*event) && (mEnterPressed || !event->isAutoRepeat());
    if (event->key() == Qt::Key_Escape)
        emit Escaped();
    else if (event->key() == Qt::Key_F1)
        event->ignore();
    else
        ChangeDate(event->key());
}

void MNCalControl::keyReleaseEvent(QKeyEvent* event)
{
    // A held key also sends releases as it repeats, and these must not choose the day early.
    if (!IsEnter(*event) || event->isAutoRepeat() || !mEnterPressed)
        return;
    mEnterPressed = false;
    emit DayChosen();
}

void MNCalControl::mousePressEvent(QMouseEvent* event)
{
    const std::optional<un_date_time> day = DetermineDate(event->pos());
    if (event->button() == Qt::LeftButton && day)
        SelectDay(*day);
}

void MNCalControl::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing over another day than the one selected chooses nothing, so the user can back out
    // by sliding away.
    if (event->button() == Qt::LeftButton && DetermineDate(event->pos()) == Date())
        emit DayChosen();
}
