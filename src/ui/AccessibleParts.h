// The interfaces that screen readers hold for the parts of a control that are no widgets of their own: tabs, rows,
// days, groups. Each part's interface is made when first asked for and lives as long as the control's, so that a
// screen reader may keep it; a part that has gone answers that it is no longer valid.
#pragma once

#include <QAccessible>
#include <QPointer>

#include <vector>

/// Lets screen readers reach every `Control` through an `Interface` made from it. Installing it again does nothing.
template <typename Control, typename Interface>
void InstallAccessibleInterface()
{
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        auto* control = qobject_cast<Control*>(object);
        return control ? new Interface(control) : nullptr;
    });
}

/// Tells screen readers of `kind` happening to the part at `index` of `widget`, or to the whole of it.
void AnnouncePart(QWidget& widget, QAccessible::Event kind, int index = -1);

/// When a control whose parts are no widgets takes the focus, screen readers hear of the part that has it: the current
/// tab, the focus row, the selected day. May be called any number of times.
void AnnounceFocusedParts();

/// A part of an `Owner` widget, at an index that stays while the interface lives. It has no parts of its own unless
/// a subclass gives it some.
template <typename Owner>
class AccessiblePart : public QAccessibleInterface
{
public:
    AccessiblePart(Owner* owner, int index) : mOwner(owner), mIndex(index) {}

    int Index() const { return mIndex; }

    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(mOwner); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    /// Null once the widget is gone.
    Owner* Widget() const { return mOwner; }

    /// The part's place on the screen, from its place in the widget.
    QRect OnScreen(const QRect& rect) const
    {
        return mOwner ? rect.translated(mOwner->mapToGlobal(QPoint())) : QRect();
    }

private:
    QPointer<Owner> mOwner;
    int mIndex;
};

/// A part that is one cell of a table and does what its actions say: a row of a list, a day of a month.
template <typename Owner>
class AccessibleCell : public AccessiblePart<Owner>,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface
{
public:
    using AccessiblePart<Owner>::AccessiblePart;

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

    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return this->parent(); }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

/// What a table of cells has that none of the program's tables use: a caption and a summary of their own, and
/// whole columns selected.
class AccessibleTable : public QAccessibleTableInterface
{
public:
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

/// The interfaces of a control's parts, by index.
template <typename Part>
class AccessibleParts
{
public:
    AccessibleParts() = default;
    AccessibleParts(const AccessibleParts&) = delete;
    AccessibleParts& operator=(const AccessibleParts&) = delete;

    ~AccessibleParts()
    {
        for (const QAccessible::Id part : mParts)
            QAccessible::deleteAccessibleInterface(part);
    }

    /// `make(index)` builds the interface of a part not asked for before.
    template <typename Make>
    QAccessibleInterface* At(int index, Make make) const
    {
        if (index < 0)
            return nullptr;
        for (int next = static_cast<int>(mParts.size()); next <= index; ++next)
            mParts.push_back(QAccessible::registerAccessibleInterface(make(next)));
        return QAccessible::accessibleInterface(mParts[index]);
    }

    static int IndexOf(const QAccessibleInterface* part)
    {
        const auto* ours = dynamic_cast<const Part*>(part);
        return ours ? ours->Index() : -1;
    }

private:
    mutable std::vector<QAccessible::Id> mParts;
};
