// The kinds of control that templates can hold, and how a widget is made for each.
#pragma once

#include "res/DialogTemplate.h"

#include <QWidget>

#include <functional>

/// Makes the widget of a leaf. The builder then applies what all kinds share: id, size, flags and accessible name,
/// and for buttons, edits, combo boxes and lists their options. A maker must work with no database open.
using ControlMaker = std::function<QWidget*(const tpl::Node& node, QWidget* parent)>;

/// Registers a kind, from the file that holds its widget: `const ControlKind kKind{tpl::DateEdit::kKind, ...};`
struct ControlKind
{
    ControlKind(const char* kind, ControlMaker maker);

    /// The maker for a widget that needs nothing but its parent.
    template <typename Widget>
    static QWidget* Plain(const tpl::Node& /*node*/, QWidget* parent)
    {
        return new Widget(parent);
    }
};

/// The widget of a leaf, with its options applied.
QWidget* MakeControl(const tpl::Node& node, QWidget* parent);

/// Applies the options that any widget can have.
void ApplyCommonOptions(QWidget& widget, const tpl::Node& node);

/// Names a control for screen readers. The text field of an editable combo box takes the same name, for it is what
/// has the keyboard and what a screen reader reads.
void SetAccessibleName(QWidget& control, const QString& name);

/// Gives a button the usual size, or more if its caption needs it.
void SizeCaptionedButton(QWidget& button, const tpl::Node& node);

/// The width of that many characters of ordinary text in the widget's font.
int WidthOfCharacters(const QWidget& widget, int count);
