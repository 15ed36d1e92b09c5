// A calendar to be set into a window: the selected day in large letters, the month grid, and a picture if there is
// room for it.
#pragma once

#include "workspace/DropTarget.h"

#include <QWidget>

class MNCalControl;
class QLabel;

class MNCalendarPane : public QWidget, public DropTarget
{
    Q_OBJECT

public:
    explicit MNCalendarPane(un_date_time date, QWidget* parent = nullptr);

    un_date_time Date() const;

    DropAnswer IsDragDestination(EntryDrag& drag) override;
    Status DropEntry(const EntryDrag& drag) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowDay();

    QLabel* mDay;
    QLabel* mWeekday;
    QLabel* mMonth;
    QLabel* mYear;
    MNCalControl* mCalendar;
};
