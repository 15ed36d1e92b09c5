/*
 * Plays keyboard and mouse through QTest. Keys go to whichever widget has the focus at that
 * moment, so a Tab or Enter within a text can send the rest to another control or dialog. Clicks
 * and TypeInto first activate the window, and throw if the control is hidden or greyed.
 */
#include "support/Input.h"

#include "platform/help/Help.h"
#include "platform/help/HelpBook.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Falls back to the active window when no widget has the focus.
QWidget& FocusedWidget()
{
    QWidget* widget = QApplication::focusWidget();
    if (!widget)
        widget = QApplication::activeWindow();
    if (!widget)
        throw std::runtime_error("No window is active");
    return *widget;
}

QWidget& UsableControl(QWidget& host, int id)
{
    Activate(host);
    QWidget& control = ControlOf(host, id);
    if (!control.isVisible() || !control.isEnabled())
        throw std::runtime_error("Control " + std::to_string(id) + " is hidden or greyed");
    return control;
}

} // namespace

void Activate(QWidget& widget)
{
    QWidget* window = widget.window();
    window->show();
    // Windows that were shown or closed a moment ago still have their changes of focus under way.
    QApplication::sync();
    if (QApplication::activeWindow() != window && window->isVisible()) {
        window->activateWindow();
        QApplication::sync();
    }
}

std::string PageOfF1()
{
    const HelpPage* page = HelpBook::BuiltIn().FindContext(CurrentHelpContext());
    return page ? page->fileName.toStdString() : std::string();
}

void Settle()
{
    QApplication::sync();
    // Ordinary event processing may hold deferred deletions back, so they are delivered
    // explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&FocusedWidget(), key, modifiers);
}

void TypeText(const QString& text)
{
    // Going by code points keeps a character beyond the 16-bit range whole instead of sending its
    // two halves.
    for (const char32_t character : text.toUcs4()) {
        if (character == U'\t')
            PressKey(Qt::Key_Tab);
        else if (character == U'\n')
            PressKey(Qt::Key_Return);
        else if (character < 0x80)
            QTest::keyClick(&FocusedWidget(), static_cast<char>(character));
        else
            QTest::sendKeyEvent(QTest::Click, &FocusedWidget(), Qt::Key_unknown, QString::fromUcs4(&character, 1), {});
    }
}

void TypeInto(QWidget& host, int id, const QString& text)
{
    QWidget& control = UsableControl(host, id);
    control.setFocus(Qt::TabFocusReason);
    auto* combo = qobject_cast<QComboBox*>(&control);
    // A combo box that is not editable has no line edit, so nothing is selected in it.
    if (auto* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(&control))
        edit->selectAll();
    else if (auto* box = qobject_cast<QPlainTextEdit*>(&control))
        box->selectAll();

    // Typing replaces the selected content; with no text to type, Backspace has to remove it.
    if (text.isEmpty())
        PressKey(Qt::Key_Backspace);
    TypeText(text);
}

void Click(QWidget& host, int id)
{
    QWidget& control = UsableControl(host, id);
    // A box or radio button answers on its mark and caption, not across the whole width that it was given.
    const bool hasMark = qobject_cast<QCheckBox*>(&control) || qobject_cast<QRadioButton*>(&control);
    // A null point makes QTest click the centre of the control.
    QTest::mouseClick(&control, Qt::LeftButton, {}, hasMark ? QPoint(6, control.height() / 2) : QPoint());
}
