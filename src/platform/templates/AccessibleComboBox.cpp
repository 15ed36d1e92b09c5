/*
 * Gives combo boxes an accessible interface of their own through a factory that Qt calls when it
 * needs one for an object. The interface keeps no copy of the box's state: name, value, children
 * and popup state are read from the widget at each question, so they stay right when the box
 * becomes editable later.
 */
#include "platform/templates/AccessibleComboBox.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace {

/// Qt's own reads a combo box without a text field by its current choice, and so names every such box by its value.
class AccessibleComboBox : public QAccessibleWidget
{
public:
    explicit AccessibleComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
        addControllingSignal(QLatin1String("activated(int)"));
    }

    // A box labelled "Paper" that shows "A4" has the name "Paper" and the value "A4". Only a box
    // without any name falls back to its value.
    QString text(QAccessible::Text kind) const override
    {
        const QString value = Combo().isEditable() ? Combo().lineEdit()->text() : Combo().currentText();
        if (kind == QAccessible::Value)
            return value;
        const QString text = QAccessibleWidget::text(kind);
        return kind == QAccessible::Name && text.isEmpty() ? value : text;
    }

    // The list that drops down, then the text field of an editable one.
    int childCount() const override { return Combo().isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(Combo().view());
        return index == 1 && Combo().isEditable() ? QAccessible::queryAccessibleInterface(Combo().lineEdit()) : nullptr;
    }

    // Must number the children just as child() does, or a screen reader loses its place between
    // the box and its parts.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == Combo().view())
            return 0;
        return Combo().isEditable() && child->object() == Combo().lineEdit() ? 1 : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // This is null for a box that is not editable, and a point outside the text field finds no
        // child either.
        QAccessibleInterface* field = child(1);
        return field && field->rect().contains(x, y) ? field : nullptr;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = Combo().view()->isVisible();
        state.editable = Combo().isEditable();
        return state;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    // Both actions do the same: they open a closed list and close an open one.
    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        auto& combo = const_cast<QComboBox&>(Combo());
        if (combo.view()->isVisible())
            combo.hidePopup();
        else
            combo.showPopup();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The cast holds because the constructor takes nothing but a combo box.
    const QComboBox& Combo() const { return *static_cast<const QComboBox*>(widget()); }
};

QAccessibleInterface* Make(const QString& /*className*/, QObject* object)
{
    auto* combo = qobject_cast<QComboBox*>(object);
    // Null leaves any other object to the remaining factories.
    return combo ? new AccessibleComboBox(combo) : nullptr;
}

} // namespace

void MakeComboBoxesAccessible()
{
    QAccessible::installFactory(Make);
}
