// The month grid as a control, worked with the mouse and the keys.
#pragma once

#include "ui/calendar/Calendar.h"

#include <QWidget>

class MNCalControl : public QWidget
{
    Q_OBJECT

public:
    explicit MNCalControl(QWidget* parent = nullptr);

    const MNCalendar& Calendar() const { return mCalendar; }
    un_date_time Date() const { return mCalendar.SelectedDate(); }

    /// Selects a date and shows its month.
    void SetDate(un_date_time date);
    /// Moves the selection as that key does.
    void ChangeDate(int key);
    /// As pressing the mouse on a day selects it, keeping the weeks that are shown; and as a click chooses it.
    void SelectDay(un_date_time day);
    void ChooseDay(un_date_time day);
    /// The day under a point of the control.
    std::optional<un_date_time> DetermineDate(QPoint point) const { return mCalendar.DateAt(point); }

    QString ValueText() const;
    QSize sizeHint() const override { return mCalendar.Frame().size(); }

signals:
    void DateChanged();
    /// By Enter or a click.
    void DayChosen();
    void Escaped();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    void Measure();
    void Announce();

    MNCalendar mCalendar;
    /// The release of an Enter that was pressed elsewhere, to open the picker, chooses nothing.
    bool mEnterPressed = false;
};
