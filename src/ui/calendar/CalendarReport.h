// A month drawn for paper: plain black lines, and no days of the neighbouring months.
#pragma once

#include "ui/calendar/Calendar.h"

class ReportColorOfDay : public ColorOfDay
{
public:
    QColor GetRGB(QDate day, bool inMonth) const override;
};

class MNCalReport : public MNCalendar
{
protected:
    void DrawFrame(QPainter& painter) const override;
    void DrawRectAroundDay(QPainter& painter, const QRect& rect) const override;
};
