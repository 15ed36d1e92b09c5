#include "views/pane/AccessiblePane.h"

#include "views/pane/ViewPane.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace {

int RowsWithEntries(const MNViewPane& pane)
{
    return static_cast<int>(std::ranges::count_if(pane.Rows(), &MNEntryLoc::HasEntry));
}

class AccessibleRow : public QAccessibleInterface
{
public:
    AccessibleRow(MNViewPane* pane, int row) : mPane(pane), mRow(row) {}

    int Row() const { return mRow; }

    bool isValid() const override { return mPane && mRow < RowsWithEntries(*mPane); }
    QObject* object() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(mPane); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !isValid())
            return {};
        return mPane->RowTexts(mRow).join(u'\n').split(u'\n', Qt::SkipEmptyParts).join(", ");
    }

    QRect rect() const override
    {
        return isValid() ? mPane->RowRect(mRow).translated(mPane->mapToGlobal(QPoint())) : QRect();
    }

    QAccessible::State state() const override
    {
        QAccessible::State result;
        result.invalid = !isValid();
        result.selectable = result.focusable = true;
        result.selected = isValid() && mPane->IsSelectedRow(mRow);
        result.focused = isValid() && mPane->hasFocus() && mPane->IsFocusRow(mRow);
        return result;
    }

private:
    QPointer<MNViewPane> mPane;
    int mRow;
};

class AccessiblePane : public QAccessibleWidget
{
public:
    explicit AccessiblePane(MNViewPane* pane) : QAccessibleWidget(pane, QAccessible::List) {}

    ~AccessiblePane() override
    {
        for (const QAccessible::Id row : mRows)
            QAccessible::deleteAccessibleInterface(row);
    }

    int childCount() const override { return RowsWithEntries(Pane()); }
    QAccessibleInterface* focusChild() const override { return child(Pane().FocusRow()); }

    QAccessibleInterface* child(int row) const override
    {
        if (row < 0 || row >= childCount())
            return nullptr;
        for (int next = static_cast<int>(mRows.size()); next <= row; ++next)
            mRows.push_back(QAccessible::registerAccessibleInterface(new AccessibleRow(&Pane(), next)));
        return QAccessible::accessibleInterface(mRows[row]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* row = dynamic_cast<const AccessibleRow*>(child);
        return row ? row->Row() : -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State result = QAccessibleWidget::state();
        result.multiSelectable = result.extSelectable = true;
        return result;
    }

private:
    MNViewPane& Pane() const { return static_cast<MNViewPane&>(*widget()); }

    mutable std::vector<QAccessible::Id> mRows;
};

QAccessibleInterface* MakeAccessible(const QString&, QObject* object)
{
    auto* pane = qobject_cast<MNViewPane*>(object);
    return pane ? new AccessiblePane(pane) : nullptr;
}

void Announce(MNViewPane& pane, QAccessible::Event kind, int row = -1)
{
    QAccessibleEvent event(&pane, kind);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void MakePanesAccessible()
{
    QAccessible::installFactory(MakeAccessible);
}

void AnnounceRows(MNViewPane& pane)
{
    if (QAccessible::isActive())
        Announce(pane, QAccessible::ObjectReorder);
}

void AnnounceSelection(MNViewPane& pane)
{
    if (!QAccessible::isActive() || !pane.hasFocus())
        return;
    Announce(pane, QAccessible::SelectionWithin);
    if (pane.FocusEntry().id != kNoEntry)
        Announce(pane, QAccessible::Focus, pane.FocusRow());
}
