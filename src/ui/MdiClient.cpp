/*
 * Paints an optional picture behind the windows of the area and pulls those windows back into view
 * when the area shrinks. The picture is read once, at construction. With the scroll bars off a
 * window past the edge could not be scrolled to, so resizeEvent relies on KeptWithin to move it.
 */
#include "ui/MdiClient.h"

#include <QDir>
#include <QMdiSubWindow>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace {

constexpr auto kPictureFile = "RVODSKTP.BMP";

MNBitmap ReadDesktopPicture()
{
    // The name filter disregards case.
    for (const QString& name : QDir::current().entryList({kPictureFile}, QDir::Files)) {
        // A file that cannot be read is passed over for the next match, if any.
        if (MNBitmap picture; picture.ReadFromDisk(name) == Status::Ok)
            return picture;
    }
    return {};
}

} // namespace

QRect KeptWithin(const QRect& window, const QSize& smallest, const QRect& area)
{
    const QSize size = window.size().boundedTo(area.size()).expandedTo(smallest);
    // In an area from 0 to 800, a window at 700 that is 300 wide moves to 500. At a smallest width
    // of 900 the inner term gives -100, and the outer max, applied last, holds it at 0.
    const int x = std::max(area.left(), std::min(window.left(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(window.top(), area.bottom() + 1 - size.height()));
    return {QPoint(x, y), size};
}

MNClient::MNClient(QWidget* parent) : QMdiArea(parent), mPicture(ReadDesktopPicture())
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void MNClient::paintEvent(QPaintEvent* event)
{
    QMdiArea::paintEvent(event);
    QPainter painter(viewport());
    mPicture.DrawBitmapCentered(painter, viewport()->rect());
}

void MNClient::resizeEvent(QResizeEvent* event)
{
    QMdiArea::resizeEvent(event);
    // The centre has moved, so the whole picture must be repainted.
    if (mPicture.IsLoaded())
        viewport()->update();

    // Qt itself places the maximised and minimised windows, and windows are only ever pulled in, never pushed out.
    const QSize before = event->oldSize();
    if (!before.isValid() || (event->size().width() >= before.width() && event->size().height() >= before.height()))
        return;
    for (QMdiSubWindow* window : subWindowList()) {
        if (window->isMaximized() || window->isMinimized())
            continue;
        const QSize smallest = window->minimumSizeHint().expandedTo(window->minimumSize());
        if (const QRect kept = KeptWithin(window->geometry(), smallest, viewport()->rect()); kept != window->geometry())
            window->setGeometry(kept);
    }
}
