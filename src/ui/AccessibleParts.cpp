/*
 * Sends screen readers events about parts of a control that are not widgets. AnnouncePart raises
 * one event for a child index; AnnounceFocusedParts follows the application's focus changes and
 * raises a focus event for the part that the control's accessible interface names as focused.
 */
#include "ui/AccessibleParts.h"

#include <QApplication>
#include <QPointer>

#include <utility>

namespace {

void AnnounceFocusedPart(QWidget& widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    QAccessibleInterface* part = accessible ? accessible->focusChild() : nullptr;
    // Parts with an object of their own are skipped, and so is a part not found, since -1 would
    // announce the whole control.
    const int index = part && !part->object() ? accessible->indexOfChild(part) : -1;
    if (index >= 0)
        AnnouncePart(widget, QAccessible::Focus, index);
}

} // namespace

void AnnouncePart(QWidget& widget, QAccessible::Event kind, int index)
{
    QAccessibleEvent event(&widget, kind);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

// Queued, for the widget itself is announced after it has the focus.
void AnnounceFocusedParts()
{
    static bool isFollowing = false;
    // A second connection would announce each part twice.
    if (std::exchange(isFollowing, true))
        return;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        if (!now || !QAccessible::isActive())
            return;
        QMetaObject::invokeMethod(
            qApp,
            [widget = QPointer(now)] {
                // By the time the queued call runs, the widget may have been deleted or have lost
                // the focus.
                if (widget && widget->hasFocus())
                    AnnounceFocusedPart(*widget);
            },
            Qt::QueuedConnection);
    });
}
