// "Date Selection". Run modally it picks a date for a field. As the calendar window it stays open, moves the
// front-most list to the day that is chosen, and takes entries that are dropped on a day.
#pragma once

#include "rvos/DateTime.h"
#include "ui/Dialog.h"
#include "workspace/DropTarget.h"

#include <optional>

class ListView;
class MNCalControl;

class MNCalendarDlg : public MNDialog, public DropTarget
{
    Q_OBJECT

public:
    /// The result of a picker in which a day was chosen.
    static constexpr int kChosen = 0;

    /// `field` is the rectangle on the screen beside which it opens.
    MNCalendarDlg(QWidget* parent, un_date_time date, std::optional<QRect> field = {});

    /// Runs a picker that starts at `start`, or else today. The chosen day has the time 0:00; nothing on Cancel.
    static std::optional<un_date_time> Pick(QWidget* parent, un_date_time start, std::optional<QRect> field = {});

    /// Opens the one calendar window at today, or brings it to the top.
    static MNCalendarDlg& ShowWindow(QWidget* mainWindow);
    /// Null while it is closed.
    static MNCalendarDlg* OpenWindow();

    un_date_time Date() const;

    DropAnswer IsDragDestination(EntryDrag& drag) override;
    Status DropEntry(const EntryDrag& drag) override;

protected:
    void SetupWindow() override;

private:
    void CmGotoToday();
    void Move(int key);
    void ChooseDay();
    void ShowMonthName();
    void MoveView();
    ListView* View() const;

    MNCalControl& mDays;
    std::optional<QRect> mField;
};
