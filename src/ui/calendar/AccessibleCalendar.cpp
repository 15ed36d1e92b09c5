/*
 * Presents a month grid to assistive technology as a table whose cells are numbered 0 to 41, row
 * by row from the upper left day. A cell keeps no date: it works its day out from the grid's first
 * day at each query, so after scrolling the same cell stands for another date. Actions on a cell
 * go through the control's own selecting and choosing, and the control reports each change back
 * through AnnounceDate. The numbers in those events and the children of the table must therefore
 * count alike.
 */
#include "ui/calendar/AccessibleCalendar.h"

#include "ui/AccessibleParts.h"
#include "ui/calendar/CalendarControl.h"

#include <QAccessibleWidget>
#include <QLocale>

namespace {

constexpr int kDays = MNCalendar::kRows * MNCalendar::kColumns;

// In a grid that starts on Monday 23 February 2026, 4 March has the index 9, which is row 1,
// column 2. A day before the grid gives a negative number and one after it 42 or more, since
// nothing is clamped here.
int IndexOf(const MNCalendar& calendar, QDate day)
{
    return static_cast<int>(calendar.UpperLeftDate().daysTo(day));
}

class AccessibleDay : public AccessibleCell<MNCalControl>
{
public:
    using AccessibleCell::AccessibleCell;

    // The control is tested first, because the other queries reach through it to find their day.
    // They ask isValid before they do so.
    bool isValid() const override { return Widget() && Index() < kDays; }
    QAccessible::Role role() const override { return QAccessible::Cell; }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && isValid() ? QLocale::c().toString(Day()) : QString();
    }

    QRect rect() const override { return isValid() ? OnScreen(Calendar().CellOf(Day())) : QRect(); }

    QAccessible::State state() const override
    {
        QAccessible::State result;
        result.invalid = !isValid();
        result.selectable = true;
        result.focusable = Widget() && Widget()->focusPolicy() != Qt::NoFocus;
        result.invisible = !Widget() || !Widget()->isVisible();
        result.selected = isSelected();
        // The focus lies on the selected day alone. Since isSelected is true only for a valid
        // cell, it also guards the use of Widget() here.
        result.focused = result.selected && Widget()->hasFocus();
        return result;
    }

    bool isSelected() const override { return isValid() && Day() == Widget()->Date().ToQDate(); }
    int columnIndex() const override { return Index() % MNCalendar::kColumns; }
    int rowIndex() const override { return Index() / MNCalendar::kColumns; }

    /// The first is a click, which chooses the day; the other only selects it, as pressing the mouse does.
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

    void doAction(const QString& action) override
    {
        if (!isValid())
            return;
        // The centre of the cell is looked up as a mouse position would be, so the day arrives
        // with the selected date's time of day. A day outside the years the program knows yields
        // nothing, and then neither action runs.
        const std::optional<un_date_time> day = Widget()->DetermineDate(Calendar().CellOf(Day()).center());
        if (day && action == pressAction())
            Widget()->ChooseDay(*day);
        else if (day && action == setFocusAction())
            Widget()->SelectDay(*day);
    }

private:
    const MNCalendar& Calendar() const { return Widget()->Calendar(); }
    QDate Day() const { return Calendar().UpperLeftDate().addDays(Index()); }
};

class AccessibleCalendar : public QAccessibleWidget, public AccessibleTable
{
public:
    explicit AccessibleCalendar(MNCalControl* control) : QAccessibleWidget(control, QAccessible::Table) {}

    // This is also the child number that AnnounceDate sends.
    int SelectedIndex() const { return IndexOf(Control().Calendar(), Control().Date().ToQDate()); }

    int childCount() const override { return kDays; }
    int indexOfChild(const QAccessibleInterface* child) const override { return mDays.IndexOf(child); }

    QAccessibleInterface* child(int index) const override
    {
        return index < kDays ? mDays.At(index, [this](int day) { return new AccessibleDay(&Control(), day); })
                             : nullptr;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point comes in screen coordinates and the control works in its own. Over the weekday
        // names or the border there is no day, hence no child.
        const std::optional<un_date_time> day = Control().DetermineDate(Control().mapFromGlobal(QPoint(x, y)));
        return day ? child(IndexOf(Control().Calendar(), day->ToQDate())) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        // The days are not widgets and cannot hold the keyboard focus themselves, so the selected
        // day stands in while the control has it.
        return Control().hasFocus() ? child(SelectedIndex()) : nullptr;
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? Control().ValueText() : QAccessibleWidget::text(kind);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The caller gets an untyped pointer and treats it as the table interface. The cast moves
        // the pointer to that base class; a plain "this" would point at the first base instead.
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int rowCount() const override { return MNCalendar::kRows; }
    int columnCount() const override { return MNCalendar::kColumns; }

    QString columnDescription(int column) const override
    {
        // Taken from the first row, so the headings follow the user's choice of the day on which
        // weeks start.
        return WeekdayName(Control().Calendar().UpperLeftDate().addDays(column));
    }

    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // Both bounds are needed: without the test of the column, row 0 and column 7 would
        // silently give the first cell of row 1.
        const bool inGrid = row >= 0 && row < rowCount() && column >= 0 && column < columnCount();
        return inGrid ? child(row * MNCalendar::kColumns + column) : nullptr;
    }

    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface*> selectedCells() const override { return {child(SelectedIndex())}; }

    // A day is selected, never a whole week.
    int selectedRowCount() const override { return 0; }
    QList<int> selectedRows() const override { return {}; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool unselectRow(int) override { return false; }

private:
    MNCalControl& Control() const { return static_cast<MNCalControl&>(*widget()); }

    AccessibleParts<AccessibleDay> mDays;
};

} // namespace

void MakeCalendarsAccessible()
{
    InstallAccessibleInterface<MNCalControl, AccessibleCalendar>();
    AnnounceFocusedParts();
}

void AnnounceDate(MNCalControl& control)
{
    // Building the text and the events is worth doing only while an accessibility client is
    // listening.
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent changed(&control, control.ValueText());
    QAccessible::updateAccessibility(&changed);

    const int selected = IndexOf(control.Calendar(), control.Date().ToQDate());
    // Focus comes last, so that the break skips nothing else. It is left out while the keyboard is
    // elsewhere, for instance when a button of the window moved the date; announcing it then would
    // draw a reader away from that button.
    for (const QAccessible::Event kind : {QAccessible::Selection, QAccessible::Focus}) {
        if (kind == QAccessible::Focus && !control.hasFocus())
            break;
        QAccessibleEvent event(&control, kind);
        event.setChild(selected);
        QAccessible::updateAccessibility(&event);
    }
}
