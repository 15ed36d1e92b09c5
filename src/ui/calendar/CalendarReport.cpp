/*
 * Adapts the calendar's drawing to paper by overriding its colours, its frame and the mark around
 * a day.
 */
#include "ui/calendar/CalendarReport.h"

#include "platform/Colors.h"
#include "ui/drawing/Gdi.h"

#include <QPainter>

QColor ReportColorOfDay::GetRGB(QDate, bool inMonth) const
{
    // White does not show on white paper, which is how the neighbouring months' days disappear.
    return inMonth ? Color::Black : Color::White;
}

void MNCalReport::DrawFrame(QPainter& painter) const
{
    DrawWeekdayNames(painter);
    RVGdi::FrameRect(painter, Frame(), Color::Black);
    painter.drawLine(Body().topLeft(), Body().topRight());
}

void MNCalReport::DrawRectAroundDay(QPainter& painter, const QRect& rect) const
{
    // A quarter of a millimetre.
    const int gap = qRound(painter.device()->logicalDpiX() / 100.0);
    // At 600 dpi the gap is 6 dots; it widens the frame left and right but not up or down.
    RVGdi::FrameRect(painter, rect.adjusted(-gap, 0, gap, 0), Color::Black);
}
