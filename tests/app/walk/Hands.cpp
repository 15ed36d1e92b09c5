/*
 * Queues the single events that make up keystrokes, clicks, drags and wheel turns, and hands them
 * to Qt one by one. A gesture only fills the queue; what it is aimed at is checked again when each
 * event is made, since earlier ones may have closed the window. The buttons held down and the time
 * of the mouse events carry over from one event to the next.
 */
#include "walk/Hands.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

namespace {

/// The window that the user is dealing with; null for a moment while the focus changes.
QWindow* FrontWindow()
{
    // An open popup gets the keys ahead of the window that has the focus.
    const QWidget* popup = QApplication::activePopupWidget();
    QWindow* window = popup ? popup->windowHandle() : QGuiApplication::focusWindow();
    return window && window->isVisible() ? window : nullptr;
}

void Strike(QKeyCombination key, const QString& text)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        // Looked up for each half of the stroke, since the press may close the window; the release
        // then goes to the next one or is dropped.
        if (QWindow* window = FrontWindow())
            qt_handleKeyEvent(window, type, key.key(), key.keyboardModifiers(), text);
    }
}

Qt::Key KeyOf(char32_t character)
{
    return character < 0x80 ? QTest::asciiToKey(static_cast<char>(character)) : Qt::Key_unknown;
}

} // namespace

void Hands::Press(QKeyCombination key, const QString& text)
{
    mQueue.push_back([key, text] { Strike(key, text); });
}

void Hands::Type(const QString& text)
{
    mQueue.push_back([text] {
        // The whole text is one event. Typing stops as soon as this widget is destroyed or loses
        // the focus, or the remaining characters would land in another one.
        const QPointer<QWidget> focus = QApplication::focusWidget();
        for (const char32_t character : text.toUcs4()) {
            if (!focus || focus != QApplication::focusWidget())
                return;
            Strike(KeyOf(character), QString::fromUcs4(&character, 1));
        }
    });
}

void Hands::Click(QWidget& widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers held)
{
    Pause();
    Mouse(widget, at, QEvent::MouseMove, Qt::NoButton, held);
    Mouse(widget, at, QEvent::MouseButtonPress, button, held);
    Mouse(widget, at, QEvent::MouseButtonRelease, button, held);
}

void Hands::DoubleClick(QWidget& widget, QPoint at)
{
    // No pause follows, so the second press is stamped two milliseconds after the first, well
    // within a double click.
    Click(widget, at);
    Mouse(widget, at, QEvent::MouseButtonPress, Qt::LeftButton, {});
    Mouse(widget, at, QEvent::MouseButtonRelease, Qt::LeftButton, {});
}

void Hands::Drag(QWidget& widget, QPoint from, QPoint to, Qt::KeyboardModifiers held)
{
    Pause();
    Mouse(widget, from, QEvent::MouseMove, Qt::NoButton, held);
    Mouse(widget, from, QEvent::MouseButtonPress, Qt::LeftButton, held);
    // Moving in two steps lets a drag that starts on the way still get a move at its goal.
    Mouse(widget, (from + to) / 2, QEvent::MouseMove, Qt::NoButton, held);
    Mouse(widget, to, QEvent::MouseMove, Qt::NoButton, held);
    Mouse(widget, to, QEvent::MouseButtonRelease, Qt::LeftButton, held);
}

void Hands::TurnWheel(QWidget& widget, QPoint at, int notches)
{
    mQueue.push_back([widget = QPointer(&widget), at, notches] {
        if (!widget)
            return;
        QWheelEvent event(at, widget->mapToGlobal(at), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep}, {}, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &event);
    });
}

void Hands::MakeNextEvent()
{
    // Taken off the queue before it runs: the event may open a dialog in which this method is
    // called again, and the same event must not be at the front then.
    const std::function<void()> event = std::move(mQueue.front());
    mQueue.pop_front();
    event();
}

void Hands::Mouse(QWidget& widget, QPoint at, QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers held)
{
    const QPointer<QWindow> aimedAt = widget.window()->windowHandle();
    mQueue.push_back([this, aimedAt, global = widget.mapToGlobal(at), type, button, held] {
        QWindow* window = aimedAt && aimedAt->isVisible() ? aimedAt.data() : nullptr;
        // A button that is down comes up again, whatever has become of the window.
        if (!window && mButtons & button)
            window = FrontWindow() ? FrontWindow() : QGuiApplication::topLevelWindows().value(0);
        if (!window)
            return;
        // A move comes with NoButton, whose value of zero changes no flag, so a button pressed
        // earlier stays down during a drag.
        mButtons.setFlag(button, type == QEvent::MouseButtonPress);
        qt_handleMouseEvent(window, window->mapFromGlobal(global), global, mButtons, button, type, held, ++mTime);
    });
}

void Hands::Pause()
{
    // Queued like the events, so that the time jumps between two gestures and not while they are
    // being planned. Twice the interval keeps a click from pairing with the one before.
    mQueue.push_back([this] { mTime += 2 * QApplication::doubleClickInterval(); });
}
