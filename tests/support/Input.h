// What a user does: real keys and clicks, sent to the window that is active.
#pragma once

#include "platform/templates/TemplateBuilder.h"

#include <QTest>

#include <stdexcept>

/// Shows the widget's window and makes it the active one, so that focus events and accelerators work.
void Activate(QWidget& widget);

/// Lets queued calls and deferred deletions happen.
void Settle();

/// The file of the help page that F1 opens now.
std::string PageOfF1();

/// The control of that id; a missing one ends the test.
template <typename Widget = QWidget>
Widget& ControlOf(const QWidget& host, int id)
{
    auto* control = dynamic_cast<Widget*>(FindControl(host, id));
    if (!control)
        throw std::runtime_error("There is no such control as " + std::to_string(id));
    return *control;
}

/// Keys for whichever widget has the focus. In a text, \t is Tab and \n is Enter.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void TypeText(const QString& text);

/// Moves the focus to a control and types over what it holds.
void TypeInto(QWidget& host, int id, const QString& text);

/// Clicks a control with the mouse; one that is hidden or greyed fails the test.
void Click(QWidget& host, int id);
