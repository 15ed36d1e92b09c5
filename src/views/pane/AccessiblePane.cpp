/*
 * Presents the list pane and its scroll bar to assistive software through Qt's accessibility
 * interfaces. The pane is a table of one column whose children are the rows that hold entries,
 * followed by its shown child widgets. Row objects store an index and ask the pane for text, place
 * and state at each query, so they hold no copy of an entry. Actions and selection changes go back
 * through the pane's own methods. MakePanesAccessible installs the interfaces, and the two
 * Announce functions send the events that tell clients to ask again.
 */
#include "views/pane/AccessiblePane.h"

#include "ui/AccessibleParts.h"
#include "ui/edits/AccessibleValue.h"
#include "views/pane/ScrollBar.h"
#include "views/pane/ViewPane.h"

#include <QAccessibleWidget>

#include <algorithm>

namespace {

// The result also serves as the upper limit for row indices, which relies on the filled rows
// standing above the empty ones.
int RowsWithEntries(const MNViewPane& pane)
{
    return static_cast<int>(std::ranges::count_if(pane.Rows(), &MNEntryLoc::HasEntry));
}

/// The scroll bars and the tip, which follow the rows among the pane's children.
QWidgetList ShownWidgets(const MNViewPane& pane)
{
    QWidgetList shown;
    for (QObject* child : pane.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Child widgets that are windows of their own are not part of the pane's content, and
        // hidden ones must not be counted, since child indices are built from this list.
        if (widget && !widget->isWindow() && widget->isVisible())
            shown += widget;
    }
    return shown;
}

/// Its value is the position of the top row in the list, and its description what the tip says of that entry.
class AccessibleScrollBar : public AccessibleValueWidget
{
public:
    explicit AccessibleScrollBar(MNScrollBar* bar) : AccessibleValueWidget(bar, QAccessible::ScrollBar) {}

    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        // A name or description set on the bar itself wins; the pane's is used only where that is
        // empty.
        if (kind == QAccessible::Name && text.isEmpty())
            text = Pane().accessibleName();
        // An empty list has no entry at the bar's position to describe, hence the test of the
        // count.
        if (kind == QAccessible::Description && text.isEmpty() && Bar().Count() > 0)
            text = Pane().TipText(Bar().Position());
        return text;
    }

    QVariant currentValue() const override { return Bar().Position(); }
    QVariant minimumValue() const override { return 0; }
    // Positions count from 0, so 5 entries give a maximum of 4. An empty list gives 0 rather than
    // -1, which keeps the maximum from falling below the minimum.
    QVariant maximumValue() const override { return std::max(Bar().Count() - 1, 0); }
    QVariant minimumStepSize() const override { return 1; }
    void setCurrentValue(const QVariant& value) override { Pane().ScrollTo(value.toInt()); }

private:
    MNScrollBar& Bar() const { return static_cast<MNScrollBar&>(*widget()); }
    // The cast is unchecked: a bar with this interface must be a direct child of an MNViewPane.
    MNViewPane& Pane() const { return static_cast<MNViewPane&>(*Bar().parentWidget()); }
};

// Stands for a place in the pane, not for an entry: once the pane is refilled, the same object
// describes whatever entry is now at its index, or becomes invalid if there is none.
class AccessibleRow : public AccessibleCell<MNViewPane>
{
public:
    using AccessibleCell::AccessibleCell;

    bool isValid() const override { return Widget() && Index() < RowsWithEntries(*Widget()); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !isValid())
            return {};
        // Joining and splitting again flattens line breaks within a cell and drops empty cells.
        // The texts "10:00", "" and "Lunch\nat noon" are read as "10:00, Lunch, at noon".
        return Widget()->RowTexts(Index()).join(u'\n').split(u'\n', Qt::SkipEmptyParts).join(", ");
    }

    QRect rect() const override { return isValid() ? OnScreen(Widget()->RowRect(Index())) : QRect(); }

    QAccessible::State state() const override
    {
        QAccessible::State result;
        result.invalid = !isValid();
        result.selectable = result.focusable = true;
        result.selected = isSelected();
        // A focus row counts as focused only while the pane has the keyboard focus.
        result.focused = isValid() && Widget()->hasFocus() && Widget()->IsFocusRow(Index());
        return result;
    }

    bool isSelected() const override { return isValid() && Widget()->IsSelectedRow(Index()); }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return Index(); }

    /// The first is what Enter and a double click do.
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

    void doAction(const QString& action) override
    {
        // A client may keep a row object after the list has become shorter, so the index is tested
        // again before use.
        if (!isValid())
            return;
        if (action == pressAction()) {
            Widget()->OpenRow(Index());
        } else if (action == setFocusAction()) {
            // Focus comes before the pick because AnnounceSelection stays silent for a pane
            // without focus.
            Widget()->setFocus(Qt::OtherFocusReason);
            Widget()->PickRow(Index(), Qt::NoModifier);
        }
    }
};

/// A list of one column, so that screen readers can read and change the selection through the rows.
class AccessiblePane : public QAccessibleWidget, public AccessibleTable
{
public:
    explicit AccessiblePane(MNViewPane* pane) : QAccessibleWidget(pane, QAccessible::List) {}

    int childCount() const override { return rowCount() + static_cast<int>(ShownWidgets(Pane()).size()); }
    // Null if the focus row is not among the filled rows, as cellAt checks the range.
    QAccessibleInterface* focusChild() const override { return cellAt(Pane().FocusRow(), 0); }

    // The inverse of child(), and the two must number alike: with 10 rows, the first shown widget
    // has index 10. A null or unknown child gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (const int row = mRows.IndexOf(child); row >= 0)
            return row;
        const int widget = child ? static_cast<int>(ShownWidgets(Pane()).indexOf(child->object())) : -1;
        return widget >= 0 ? rowCount() + widget : -1;
    }

    QAccessibleInterface* child(int index) const override
    {
        // Negative indices also go this way, and cellAt answers them with null.
        if (index < rowCount())
            return cellAt(index, 0);
        const QWidgetList widgets = ShownWidgets(Pane());
        const qsizetype widget = index - rowCount();
        return widget < widgets.size() ? QAccessible::queryAccessibleInterface(widgets[widget]) : nullptr;
    }

    QAccessible::State state() const override
    {
        QAccessible::State result = QAccessibleWidget::state();
        result.multiSelectable = result.extSelectable = true;
        return result;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The result is a void pointer, so it must be cast to the table base first; with two base
        // classes, that address can differ from the object's own.
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column != 0)
            return nullptr;
        return mRows.At(row, [this](int next) { return new AccessibleRow(&Pane(), next); });
    }

    int rowCount() const override { return RowsWithEntries(Pane()); }
    int columnCount() const override { return 1; }
    QString columnDescription(int) const override { return {}; }

    // Covers the rows in the pane only; selected entries that are scrolled out of sight are not
    // reported.
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        for (int row = 0; row < rowCount(); ++row) {
            if (Pane().IsSelectedRow(row))
                rows += row;
        }
        return rows;
    }

    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    bool isRowSelected(int row) const override { return row >= 0 && row < rowCount() && Pane().IsSelectedRow(row); }

    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        for (const int row : selectedRows())
            cells += child(row);
        return cells;
    }

    int selectedCellCount() const override { return selectedRowCount(); }

    // As a click with Ctrl held, which adds the entry to the selection or takes it out.
    bool selectRow(int row) override { return isRowSelected(row) || Toggle(row); }
    // Picking with Ctrl toggles, so both methods test the state first and do nothing if it is
    // already as wanted. For a row out of range, selecting fails, while unselecting succeeds
    // because such a row is not selected.
    bool unselectRow(int row) override { return !isRowSelected(row) || Toggle(row); }

private:
    MNViewPane& Pane() const { return static_cast<MNViewPane&>(*widget()); }

    bool Toggle(int row) { return row >= 0 && row < rowCount() && Pane().PickRow(row, Qt::ControlModifier); }

    // Holds the row objects that cellAt gives out, which lets indexOfChild find the index of one
    // again.
    AccessibleParts<AccessibleRow> mRows;
};

} // namespace

void MakePanesAccessible()
{
    InstallAccessibleInterface<MNViewPane, AccessiblePane>();
    InstallAccessibleInterface<MNScrollBar, AccessibleScrollBar>();
    AnnounceFocusedParts();
}

// Reports new rows as a reordering of the pane's children, then the bar's position, since the top
// row may have changed with them. Does nothing unless accessibility is in use.
void AnnounceRows(MNViewPane& pane)
{
    if (!QAccessible::isActive())
        return;
    AnnouncePart(pane, QAccessible::ObjectReorder);
    if (auto* bar = pane.findChild<MNScrollBar*>()) {
        QAccessibleValueChangeEvent scrolled(bar, bar->Position());
        QAccessible::updateAccessibility(&scrolled);
    }
}

void AnnounceSelection(MNViewPane& pane)
{
    if (!QAccessible::isActive() || !pane.hasFocus())
        return;
    AnnouncePart(pane, QAccessible::SelectionWithin);
    // Without a focus entry there is no row to name, so only the change of selection is sent.
    if (pane.FocusEntry().id != kNoEntry)
        AnnouncePart(pane, QAccessible::Focus, pane.FocusRow());
}
