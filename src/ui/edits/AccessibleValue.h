// Tells screen readers the role of an own-drawn control and its value: as a number in a range, which they may set as
// the control's own keys would, and as the text that `ValueText()` gives, which they find in the description when it
// says more than the number.
#pragma once

#include <QAccessibleWidget>
#include <QWidget>

#include <algorithm>

/// An own-drawn control's interface that also gives screen readers its value.
class AccessibleValueWidget : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
};

/// How a control's value reads as a number.
struct ValueRange
{
    int value = 0;
    int minimum = 0;
    int maximum = 0;
    int step = 1;
};

/// Register it beside the widget, with how to read the number and how to set it:
/// `const AccessibleValue<MNSpinCtrl, QAccessible::SpinBox> kAccessible{ReadSpin, SetSpin};`
template <typename Widget, QAccessible::Role Role>
class AccessibleValue
{
public:
    using Read = ValueRange (*)(const Widget&);
    using Write = void (*)(Widget&, int);

    AccessibleValue(Read read, Write write)
    {
        sRead = read;
        sWrite = write;
        QAccessible::installFactory(Make);
    }

    void Announce(Widget& widget) const
    {
        QAccessibleValueChangeEvent value(&widget, sRead(widget).value);
        QAccessible::updateAccessibility(&value);
        if (!Description(widget).isEmpty()) {
            QAccessibleEvent description(&widget, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&description);
        }
    }

private:
    static QString Description(const Widget& widget)
    {
        const QString text = widget.ValueText();
        return text != QString::number(sRead(widget).value) ? text : QString();
    }

    struct Interface : AccessibleValueWidget
    {
        using AccessibleValueWidget::AccessibleValueWidget;

        const Widget& Control() const { return *static_cast<const Widget*>(widget()); }

        QString text(QAccessible::Text kind) const override
        {
            if (kind == QAccessible::Value)
                return Control().ValueText();
            const QString text = QAccessibleWidget::text(kind);
            return kind == QAccessible::Description && text.isEmpty() ? Description(Control()) : text;
        }

        QVariant currentValue() const override { return sRead(Control()).value; }
        QVariant minimumValue() const override { return sRead(Control()).minimum; }
        QVariant maximumValue() const override { return sRead(Control()).maximum; }
        QVariant minimumStepSize() const override { return sRead(Control()).step; }

        void setCurrentValue(const QVariant& value) override
        {
            const ValueRange range = sRead(Control());
            sWrite(*static_cast<Widget*>(widget()), std::clamp(value.toInt(), range.minimum, range.maximum));
        }
    };

    static QAccessibleInterface* Make(const QString& /*className*/, QObject* object)
    {
        auto* widget = qobject_cast<Widget*>(object);
        return widget ? new Interface(widget, Role) : nullptr;
    }

    static inline Read sRead = nullptr;
    static inline Write sWrite = nullptr;
};
