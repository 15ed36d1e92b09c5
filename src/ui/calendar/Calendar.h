// Six weeks of days with one of them selected: the arithmetic and the drawing, without a window.
#pragma once

#include "rvos/DateTime.h"

#include <QColor>
#include <QDate>
#include <QRect>

#include <optional>

class QFontMetrics;
class QPainter;

/// The colour of a day's number: those of the neighbouring months are grey.
class ColorOfDay
{
public:
    virtual ~ColorOfDay() = default;
    virtual QColor GetRGB(QDate day, bool inMonth) const;
};

class MNCalendar
{
public:
    static constexpr int kColumns = 7;
    static constexpr int kRows = 6;

    MNCalendar();
    virtual ~MNCalendar() = default;

    /// A date without a time of day is selected without being highlighted.
    un_date_time SelectedDate() const { return mSelected; }
    /// Shows the date's month, from the week that holds the 1st. No date means today.
    void ShowMonthOf(un_date_time date);
    /// Keeps the weeks that are shown, scrolling only as far as needed.
    void MoveTo(un_date_time date);
    /// Acts on an arrow key, Page Up, Page Down, Home or End. The date never leaves the years that
    /// the program knows.
    void ChangeDate(int key);

    QDate UpperLeftDate() const;

    /// Lays the days out, on the screen, for a font of `pixelSize` pixels to the em.
    void SetDimensions(const QFontMetrics& font, int pixelSize, QPoint origin = {});
    /// The weekday names and the days.
    QRect Frame() const { return mFrame; }
    QRect Grid() const { return mGrid; }
    QRect CellOf(QDate day) const;
    /// The day has the selected date's time of day.
    std::optional<un_date_time> DateAt(QPoint point) const;

    void Draw(QPainter& painter, const ColorOfDay& colors) const;

protected:
    virtual void DisplayDays(QPainter& painter, QDate first, const ColorOfDay& colors) const;
    virtual void DrawFrame(QPainter& painter) const;
    virtual void DrawRectAroundDay(QPainter& painter, const QRect& rect) const;

    void DrawWeekdayNames(QPainter& painter) const;
    /// The part of the frame under the weekday names.
    QRect Body() const { return mFrame.adjusted(0, mCell.height(), 0, 0); }

private:
    un_date_time OnDay(QDate day) const;
    QRect NumberBox(const QRect& cell) const;

    un_date_time mSelected;
    QDate mInTopRow; ///< any day of that week, for the user may change where weeks start
    QSize mCell;
    QSize mSelection;
    QRect mFrame;
    QRect mGrid;
};

/// "March 2026" and its like are in English whatever the locale, as the parser's words are.
QString MonthName(QDate day);
QString WeekdayName(QDate day);
