/*
 * Keeps a selected date and the week shown in the top row, and derives the other days, their
 * places and the day under a point from these two. ShowMonthOf lays the grid out afresh around a
 * month, while MoveTo scrolls just enough to keep the selection in view; ChangeDate picks between
 * them by key. SetDimensions must have run before places are asked for or anything is drawn, and
 * again when the font changes. The drawing steps are virtual, so that a derived calendar can
 * replace them one at a time.
 */
#include "ui/calendar/Calendar.h"

#include "platform/Colors.h"
#include "rvos/Clock.h"
#include "ui/drawing/Gdi.h"
#include "ui/edits/UserFormats.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kNumberMargin = 2;
constexpr int kSpacing = 2; ///< the least room above and below a day's number, in pixels
constexpr int kWeekdayLetters = 2;

// Tests whole years, both ends included. The grid itself may run past them, so drawing and hit
// testing ask this for each day.
bool IsKnown(QDate day)
{
    return day.year() >= kFirstYear && day.year() <= kLastYear;
}

int WidestOf(const QFontMetrics& font, QStringView digits)
{
    int widest = 0;
    for (const QChar digit : digits)
        widest = std::max(widest, font.horizontalAdvance(digit));
    return widest;
}

} // namespace

QColor ColorOfDay::GetRGB(QDate, bool inMonth) const
{
    return inMonth ? Color::Black : Color::DarkGray;
}

MNCalendar::MNCalendar()
{
    ShowMonthOf(RvosGetNow());
}

void MNCalendar::ShowMonthOf(un_date_time date)
{
    // Falling back to the present keeps the selection valid, which the arithmetic on days
    // elsewhere relies on.
    mSelected = date.IsValidDate() ? date : RvosGetNow();
    mInTopRow = QDate(mSelected.Year(), mSelected.Month(), 1);
}

// Unlike ShowMonthOf, this puts nothing in place of an invalid date, so the caller has to pass a
// real one.
void MNCalendar::MoveTo(un_date_time date)
{
    mSelected = date;
    const QDate day = date.ToQDate();
    if (day < UpperLeftDate())
        mInTopRow = day;
    else if (UpperLeftDate().daysTo(day) >= kRows * kColumns)
        mInTopRow = day.addDays(-(kRows - 1) * kColumns);
}

void MNCalendar::ChangeDate(int key)
{
    const QDate day = mSelected.ToQDate();
    const auto step = [&](int days) {
        // A step that would leave the known years is dropped, and the selection stays where it is.
        if (IsKnown(day.addDays(days)))
            MoveTo(OnDay(day.addDays(days)));
    };
    // An unknown target leaves the date alone but still brings its month back into place, from the
    // week of the 1st.
    const auto jump = [&](QDate target) { ShowMonthOf(IsKnown(target) ? OnDay(target) : mSelected); };

    switch (key) {
    case Qt::Key_Left:
        return step(-1);
    case Qt::Key_Right:
        return step(1);
    case Qt::Key_Up:
        return step(-kColumns);
    case Qt::Key_Down:
        return step(kColumns);
    case Qt::Key_PageUp:
        // QDate shortens the day where the month is too short: from 31 March 2026 this goes to 28
        // February, and Page Down from there to 28 March.
        return jump(day.addMonths(-1));
    case Qt::Key_PageDown:
        return jump(day.addMonths(1));
    case Qt::Key_End:
        return jump(day.addDays(day.daysInMonth() - day.day()));
    case Qt::Key_Home:
        // Takes the present time of day as well, where the other keys keep the time that was
        // selected.
        return ShowMonthOf(RvosGetNow());
    default:
        return;
    }
}

un_date_time MNCalendar::OnDay(QDate day) const
{
    // Carrying the time over lets a day found by its place compare equal to the selected date when
    // it is the same day.
    return un_date_time(day, mSelected.Minutes());
}

QDate MNCalendar::UpperLeftDate() const
{
    const int firstWeekday = UserWeekStart() == WeekStart::Monday ? Qt::Monday : Qt::Sunday;
    // Adding 7 keeps the remainder from going negative. With weeks from Sunday (7) and a Wednesday
    // (3) in the top row, (3 - 7 + 7) % 7 = 3 goes back three days to Sunday; a Sunday gives 7 % 7
    // = 0 and stays.
    return mInTopRow.addDays(-((mInTopRow.dayOfWeek() - firstWeekday + kColumns) % kColumns));
}

void MNCalendar::SetDimensions(const QFontMetrics& font, int pixelSize, QPoint origin)
{
    const int character = font.averageCharWidth();
    // The room for accents above the em square leaves the row, so that it is no taller than the digits need.
    const int internalLeading = std::max(0, font.ascent() + font.descent() - pixelSize);
    // With an ascent of 12, a descent of 3, no leading and 13 pixels to the em, the internal
    // leading is 2 and the row 12 + 2 + 3 - 2 = 15 pixels high.
    const int row = font.ascent() + std::max(internalLeading + font.leading(), kSpacing) +
                    std::max(font.descent(), kSpacing) - internalLeading;

    mCell = {4 * character, row};
    // A day's first digit is 1, 2 or 3 and its second can be any, so the two are measured apart
    // and the box fits every number.
    mSelection = {WidestOf(font, u"0123456789") + WidestOf(font, u"123") + 2 * kNumberMargin, row - kSpacing / 2};
    // The frame's right and bottom lines lie on its far corner, as those of the box around the selected day do.
    mFrame = {origin, origin + QPoint(kColumns * mCell.width() + character, (kRows + 1) * row + 2 * (row / 3))};
    mGrid = {origin + QPoint(character, row + row / 3), QSize(kColumns * mCell.width() - character / 2, kRows * row)};
}

// Expects a day that is on show. For others the result lies outside the grid.
QRect MNCalendar::CellOf(QDate day) const
{
    const int index = static_cast<int>(UpperLeftDate().daysTo(day));
    const QPoint offset(index % kColumns * mCell.width(), index / kColumns * mCell.height());
    return {mGrid.topLeft() + offset, mCell};
}

QRect MNCalendar::NumberBox(const QRect& cell) const
{
    // Built from two corners, and QRect counts the second one in, so the box is a pixel wider and
    // higher than mSelection.
    return {cell.topLeft(), cell.topLeft() + QPoint(mSelection.width(), mSelection.height())};
}

std::optional<un_date_time> MNCalendar::DateAt(QPoint point) const
{
    if (!mGrid.contains(point))
        return std::nullopt;
    const QPoint inGrid = point - mGrid.topLeft();
    // With cells of 24 by 15, a point 54 across and 35 down is in column 2 of row 2, which is 2 +
    // 2 * 7 = 16 days after the upper left one.
    const QDate day = UpperLeftDate().addDays(inGrid.x() / mCell.width() + inGrid.y() / mCell.height() * kColumns);
    return IsKnown(day) ? std::optional(OnDay(day)) : std::nullopt;
}

void MNCalendar::Draw(QPainter& painter, const ColorOfDay& colors) const
{
    painter.save();
    DrawFrame(painter);
    for (int row = 0; row < kRows; ++row)
        DisplayDays(painter, UpperLeftDate().addDays(row * kColumns), colors);
    painter.restore();
}

void MNCalendar::DisplayDays(QPainter& painter, QDate first, const ColorOfDay& colors) const
{
    const QDate selected = mSelected.ToQDate();
    for (int column = 0; column < kColumns; ++column) {
        const QDate day = first.addDays(column);
        if (!IsKnown(day))
            continue;
        const QRect cell = CellOf(day);
        // Which month counts as the current one follows the selection, not the top row, so the
        // colours can change without any scrolling. Comparing the month alone is enough, as six
        // weeks cannot reach the same month of another year.
        painter.setPen(colors.GetRGB(day, day.month() == selected.month()));
        painter.save();
        painter.setClipRect(cell);
        // Always two characters wide: a one-digit day has a blank before it.
        painter.drawText(cell.adjusted(kNumberMargin, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                         QString::asprintf("%2d", day.day()));
        // The clipping ends here, before the box is drawn, because it would cut off whatever part
        // of the box reaches past the cell.
        painter.restore();
        if (day == selected && mSelected.HasTime())
            DrawRectAroundDay(painter, NumberBox(cell));
    }
}

void MNCalendar::DrawWeekdayNames(QPainter& painter) const
{
    painter.setPen(Color::Black);
    for (int column = 0; column < kColumns; ++column) {
        const QDate day = UpperLeftDate().addDays(column);
        // The column comes from the day's cell, so that name and numbers line up; the height comes
        // from the frame, above the grid.
        const QPoint place(CellOf(day).left(), mFrame.top());
        painter.drawText(QRect(place, mCell), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                         WeekdayName(day).left(kWeekdayLetters));
    }
}

void MNCalendar::DrawFrame(QPainter& painter) const
{
    DrawWeekdayNames(painter);
    RVGdi::Draw3DRect(painter, Body(), Relief::Sunken);
}

void MNCalendar::DrawRectAroundDay(QPainter& painter, const QRect& rect) const
{
    RVGdi::Draw3DRect(painter, rect, Relief::Raised);
}

QString MonthName(QDate day)
{
    return QLocale::c().monthName(day.month());
}

QString WeekdayName(QDate day)
{
    return QLocale::c().dayName(day.dayOfWeek());
}
