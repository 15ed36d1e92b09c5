#include "ui/edits/PopupPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int kIndent = 5;

// A window has no border until it is shown, but will get one like its parent's.
QSize ExpectedFrameSize(const QWidget& popup)
{
    const QWidget* model = popup.parentWidget() ? popup.parentWidget()->window() : &popup;
    return popup.size() + (model->frameSize() - model->size());
}

} // namespace

QPoint PopupPosition(const QRect& field, QSize popup, const QRect& screen)
{
    const int lowest = screen.y() + screen.height() - popup.height();
    const int above = field.y() - popup.height();
    int top = field.y() + field.height();
    if (top > lowest)
        top = above >= screen.y() ? above : lowest;

    const int screenRight = screen.x() + screen.width();
    int left = field.x() + kIndent;
    if (left < screen.x())
        left = screen.x() + kIndent;
    if (left + popup.width() > screenRight)
        left = screenRight - popup.width() - kIndent;
    return {left, top};
}

void PlaceBesideField(QWidget& popup, const QRect& field)
{
    // The panels of the desktop stay on top of windows, so the picker keeps to the rest of the screen.
    const QScreen* screen = QGuiApplication::screenAt(field.center());
    const QRect area = (screen ? screen : popup.screen())->availableGeometry();
    popup.adjustSize();
    popup.move(PopupPosition(field, ExpectedFrameSize(popup), area));
}

QRect ScreenRectOf(const QWidget& widget)
{
    return {widget.mapToGlobal(QPoint()), widget.size()};
}
