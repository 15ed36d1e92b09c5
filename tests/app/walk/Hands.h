// Keys and mouse events as the window system delivers them, so that modality, grabs, popups and shortcuts apply.
// They are queued and made one at a time, since any of them may not return until a dialog has been answered.
#pragma once

#include <QKeyCombination>
#include <QPoint>
#include <QPointer>
#include <QWindow>

#include <deque>
#include <functional>

class QWidget;

class Hands
{
public:
    void Press(QKeyCombination key, const QString& text = {});
    void Type(const QString& text);

    void Click(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers held = {});
    void DoubleClick(QWidget& widget, QPoint at);
    void Drag(QWidget& widget, QPoint from, QPoint to, Qt::KeyboardModifiers held);
    void TurnWheel(QWidget& widget, QPoint at, int notches);

    bool IsBusy() const { return !mQueue.empty(); }
    void MakeNextEvent();

private:
    void Mouse(QWidget& widget, QPoint at, QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers held);
    void Pause();

    std::deque<std::function<void()>> mQueue;
    Qt::MouseButtons mButtons;
    int mTime = 0; ///< of the mouse events, in milliseconds; it tells a double click from two clicks
};
