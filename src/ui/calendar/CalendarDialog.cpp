/*
 * Wraps the month grid in a dialog with buttons for moving by week or month, and serves both as a
 * modal picker and as a single lasting window. Which of the two it is follows from isModal: a
 * picker closes with a result and touches no list, while the window stays and moves the front
 * list. Entries dropped on it are handed on to the functions for calendar drops.
 */
#include "ui/calendar/CalendarDialog.h"

#include "res/ids/Edits.h"
#include "rvos/Clock.h"
#include "ui/calendar/CalendarControl.h"
#include "ui/calendar/CalendarDrop.h"
#include "ui/edits/PopupPlacement.h"
#include "workspace/ListView.h"

#include <QPointer>

using namespace date_picker;

namespace {

// Set only for the lasting window, not for pickers. QPointer turns null by itself when the window
// is deleted.
QPointer<MNCalendarDlg> gWindow;

} // namespace

MNCalendarDlg::MNCalendarDlg(QWidget* parent, un_date_time date, std::optional<QRect> field)
    : MNDialog(Help::DatePicker, parent, Dlg::DatePicker), mDays(Control<MNCalControl>(Days)), mField(field)
{
    connect(&mDays, &MNCalControl::DateChanged, this, &MNCalendarDlg::ShowMonthName);
    connect(&mDays, &MNCalControl::DayChosen, this, &MNCalendarDlg::ChooseDay);
    connect(&mDays, &MNCalControl::Escaped, this, &MNCalendarDlg::CmCancel);
    OnCommand(LastMonth, [this] { Move(Qt::Key_PageUp); });
    OnCommand(NextMonth, [this] { Move(Qt::Key_PageDown); });
    OnCommand(LastWeek, [this] { Move(Qt::Key_Up); });
    OnCommand(NextWeek, [this] { Move(Qt::Key_Down); });
    OnCommand(Today, [this] { CmGotoToday(); });
    // Has to follow the connections, for the signal it sends writes the first month name into the
    // caption.
    mDays.SetDate(date);
}

std::optional<un_date_time> MNCalendarDlg::Pick(QWidget* parent, un_date_time start, std::optional<QRect> field)
{
    MNCalendarDlg picker(parent, start.WithMinutes(0), field);
    // The time is cleared again on the way out, because Home and the button for today select the
    // present moment, minutes included.
    return picker.Execute() == kChosen ? std::optional(picker.Date().WithMinutes(0)) : std::nullopt;
}

MNCalendarDlg& MNCalendarDlg::ShowWindow(QWidget* mainWindow)
{
    if (!OpenWindow()) {
        // May replace a window that is closed but not yet deleted. That one is still deleted by
        // its own close, so nothing is lost when the pointer moves on.
        gWindow = new MNCalendarDlg(mainWindow, RvosGetNow());
        gWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    gWindow->Create();
    return *gWindow;
}

MNCalendarDlg* MNCalendarDlg::OpenWindow()
{
    // A closed one lives on until the event loop deletes it.
    return gWindow && !gWindow->isHidden() ? gWindow.data() : nullptr;
}

un_date_time MNCalendarDlg::Date() const
{
    return mDays.Date();
}

void MNCalendarDlg::SetupWindow()
{
    if (mField)
        PlaceBesideField(*this, *mField);
    // Gives the grid the keyboard from the start, so that arrow keys and Enter work at once.
    mDays.setFocus();
}

void MNCalendarDlg::ShowMonthName()
{
    SetControlText(Caption, MonthName(Date().ToQDate()) + u' ' + QString::number(Date().Year()));
}

void MNCalendarDlg::Move(int key)
{
    mDays.ChangeDate(key);
    // The buttons take the list along at once. Arrow keys in the grid change only the caption, and
    // the list follows when a day is chosen.
    MoveView();
}

void MNCalendarDlg::CmGotoToday()
{
    mDays.SetDate(RvosGetNow());
    // In a picker this ends the dialog with today as the answer.
    ChooseDay();
}

void MNCalendarDlg::ChooseDay()
{
    MoveView();
    if (isModal())
        CloseWindow(kChosen);
}

void MNCalendarDlg::MoveView()
{
    if (ListView* view = View())
        view->GotoDate(Date());
}

// Looked up at each use, since the view may have been closed meanwhile. A picker leaves the lists behind it alone.
ListView* MNCalendarDlg::View() const
{
    return isModal() ? nullptr : FrontView();
}

DropAnswer MNCalendarDlg::IsDragDestination(EntryDrag& drag)
{
    return CanDropOnCalendar(mDays, drag);
}

Status MNCalendarDlg::DropEntry(const EntryDrag& drag)
{
    // The view is null in a picker or with no list open, and then an occurrence of a series cannot
    // be dropped.
    return DropOnCalendar(mDays, drag, View());
}
