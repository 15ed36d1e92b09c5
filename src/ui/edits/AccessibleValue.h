// Tells screen readers the role of an own-drawn control, and the value that its `ValueText()` gives.
#pragma once

#include <QAccessibleWidget>
#include <QWidget>

/// Register it beside the widget: `const AccessibleValue<MNSpinCtrl, QAccessible::SpinBox> kAccessible;`
template <typename Widget, QAccessible::Role Role>
class AccessibleValue
{
public:
    AccessibleValue() { QAccessible::installFactory(Make); }

    void Announce(Widget& widget) const
    {
        QAccessibleValueChangeEvent event(&widget, widget.ValueText());
        QAccessible::updateAccessibility(&event);
    }

private:
    struct Interface : QAccessibleWidget
    {
        using QAccessibleWidget::QAccessibleWidget;

        QString text(QAccessible::Text kind) const override
        {
            return kind == QAccessible::Value ? static_cast<Widget*>(widget())->ValueText()
                                              : QAccessibleWidget::text(kind);
        }
    };

    static QAccessibleInterface* Make(const QString& /*className*/, QObject* object)
    {
        auto* widget = qobject_cast<Widget*>(object);
        return widget ? new Interface(widget, Role) : nullptr;
    }
};
