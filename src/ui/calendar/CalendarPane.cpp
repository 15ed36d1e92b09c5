/*
 * Shows the selected day in four labels above a month grid and keeps them in step with it. The
 * date is held by the grid alone: DateChanged leads to ShowDay, which reads the date back and
 * rewrites the labels. Drags and drops go on to the calendar's drop functions along with the grid,
 * and painting puts a picture into the space left below.
 */
#include "ui/calendar/CalendarPane.h"

#include "res/ids/Pictures.h"
#include "ui/calendar/CalendarControl.h"
#include "ui/calendar/CalendarDrop.h"
#include "ui/drawing/Bitmap.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int kDayHeight = 36;
constexpr int kWeekdayHeight = 18;
constexpr int kMonthHeight = 14;
constexpr int kYearHeight = 10;

QLabel* MakeHeading(QWidget* parent, int pixels, QFont::Weight weight = QFont::Normal)
{
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setPixelSize(pixels);
    font.setWeight(weight);
    label->setFont(font);
    return label;
}

} // namespace

MNCalendarPane::MNCalendarPane(un_date_time date, QWidget* parent)
    : QWidget(parent),
      mDay(MakeHeading(this, kDayHeight, QFont::ExtraBold)),
      mWeekday(MakeHeading(this, kWeekdayHeight)),
      mMonth(MakeHeading(this, kMonthHeight)),
      mYear(MakeHeading(this, kYearHeight)),
      mCalendar(new MNCalControl(this))
{
    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    for (QLabel* label : {mWeekday, mMonth, mYear})
        names->addWidget(label);
    auto* header = new QHBoxLayout;
    header->addLayout(names, 1);
    header->addWidget(mDay, 0, Qt::AlignRight);
    auto* column = new QVBoxLayout(this);
    column->addLayout(header);
    column->addWidget(mCalendar, 0, Qt::AlignHCenter);
    column->addStretch(1);

    setFocusProxy(mCalendar);
    // Connected before the first SetDate, so that a change it signals already reaches the labels,
    // which are empty until ShowDay runs.
    connect(mCalendar, &MNCalControl::DateChanged, this, &MNCalendarPane::ShowDay);
    mCalendar->SetDate(date);
}

un_date_time MNCalendarPane::Date() const
{
    return mCalendar->Date();
}

void MNCalendarPane::ShowDay()
{
    const QDate day = Date().ToQDate();
    mDay->setNum(day.day());
    mWeekday->setText(WeekdayName(day));
    mMonth->setText(MonthName(day));
    mYear->setNum(day.year());
}

DropAnswer MNCalendarPane::IsDragDestination(EntryDrag& drag)
{
    return CanDropOnCalendar(*mCalendar, drag);
}

Status MNCalendarPane::DropEntry(const EntryDrag& drag)
{
    return DropOnCalendar(*mCalendar, drag, FrontView());
}

void MNCalendarPane::paintEvent(QPaintEvent*)
{
    const MNBitmap ornament(Bmp::CalendarOrnament);
    // QRect::bottom() is the last row inside the grid, hence the 1: a grid at y 60 that is 100
    // high has its bottom at 159, and the room starts at 160.
    const QRect room = rect().adjusted(0, mCalendar->geometry().bottom() + 1, 0, 0);
    // DrawBitmapCentered would start too large a picture at the room's corner and let it be cut
    // off, so none is drawn.
    if (room.width() < ornament.Size().width() || room.height() < ornament.Size().height())
        return;
    QPainter painter(this);
    ornament.DrawBitmapCentered(painter, room);
}
