#include "ui/calendar/AccessibleCalendar.h"

#include "ui/AccessibleParts.h"
#include "ui/calendar/CalendarControl.h"

#include <QAccessibleWidget>
#include <QLocale>
#include <QPointer>

namespace {

constexpr int kDays = MNCalendar::kRows * MNCalendar::kColumns;

int IndexOf(const MNCalendar& calendar, QDate day)
{
    return static_cast<int>(calendar.UpperLeftDate().daysTo(day));
}

class AccessibleDay : public QAccessibleInterface,
                      public QAccessibleTableCellInterface,
                      public QAccessibleActionInterface
{
public:
    AccessibleDay(MNCalControl* control, int index) : mControl(control), mIndex(index) {}

    int Index() const { return mIndex; }

    bool isValid() const override { return mControl && mIndex < kDays; }
    QObject* object() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(mControl); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && isValid() ? QLocale::c().toString(Day()) : QString();
    }

    QRect rect() const override
    {
        return isValid() ? Calendar().CellOf(Day()).translated(mControl->mapToGlobal(QPoint())) : QRect();
    }

    QAccessible::State state() const override
    {
        QAccessible::State result;
        result.invalid = !isValid();
        result.selectable = true;
        result.invisible = !mControl || !mControl->isVisible();
        result.selected = isSelected();
        result.focused = result.selected && mControl->hasFocus();
        return result;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        switch (type) {
        case QAccessible::TableCellInterface:
            return static_cast<QAccessibleTableCellInterface*>(this);
        case QAccessible::ActionInterface:
            return static_cast<QAccessibleActionInterface*>(this);
        default:
            return nullptr;
        }
    }

    bool isSelected() const override { return isValid() && Day() == mControl->Date().ToQDate(); }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return mIndex % MNCalendar::kColumns; }
    int rowIndex() const override { return mIndex / MNCalendar::kColumns; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    /// The first is a click, which chooses the day; the other only selects it, as pressing the mouse does.
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void doAction(const QString& action) override
    {
        if (!isValid())
            return;
        const std::optional<un_date_time> day = mControl->DetermineDate(Calendar().CellOf(Day()).center());
        if (!day)
            return;
        if (action == pressAction())
            mControl->ChooseDay(*day);
        else if (action == setFocusAction())
            mControl->SelectDay(*day);
    }

private:
    const MNCalendar& Calendar() const { return mControl->Calendar(); }
    QDate Day() const { return Calendar().UpperLeftDate().addDays(mIndex); }

    QPointer<MNCalControl> mControl;
    int mIndex;
};

class AccessibleCalendar : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit AccessibleCalendar(MNCalControl* control) : QAccessibleWidget(control, QAccessible::Table) {}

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
        const std::optional<un_date_time> day = Control().DetermineDate(Control().mapFromGlobal(QPoint(x, y)));
        return day ? child(IndexOf(Control().Calendar(), day->ToQDate())) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        return Control().hasFocus() ? child(SelectedIndex()) : nullptr;
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? Control().ValueText() : QAccessibleWidget::text(kind);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    int rowCount() const override { return MNCalendar::kRows; }
    int columnCount() const override { return MNCalendar::kColumns; }
    QString rowDescription(int) const override { return {}; }

    QString columnDescription(int column) const override
    {
        return WeekdayName(Control().Calendar().UpperLeftDate().addDays(column));
    }

    QAccessibleInterface* cellAt(int row, int column) const override
    {
        const bool inGrid = row >= 0 && row < rowCount() && column >= 0 && column < columnCount();
        return inGrid ? child(row * MNCalendar::kColumns + column) : nullptr;
    }

    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface*> selectedCells() const override { return {child(SelectedIndex())}; }

    // A day is selected, never a whole week or weekday.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    MNCalControl& Control() const { return static_cast<MNCalControl&>(*widget()); }

    AccessibleParts<AccessibleDay> mDays;
};

QAccessibleInterface* MakeAccessible(const QString&, QObject* object)
{
    auto* control = qobject_cast<MNCalControl*>(object);
    return control ? new AccessibleCalendar(control) : nullptr;
}

} // namespace

void MakeCalendarsAccessible()
{
    QAccessible::installFactory(MakeAccessible);
}

void AnnounceDate(MNCalControl& control)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent changed(&control, control.ValueText());
    QAccessible::updateAccessibility(&changed);

    const int selected = IndexOf(control.Calendar(), control.Date().ToQDate());
    for (const QAccessible::Event kind : {QAccessible::Selection, QAccessible::Focus}) {
        if (kind == QAccessible::Focus && !control.hasFocus())
            break;
        QAccessibleEvent event(&control, kind);
        event.setChild(selected);
        QAccessible::updateAccessibility(&event);
    }
}
