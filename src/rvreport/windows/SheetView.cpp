/*
 * Draws one side of the document, fitted to the window or enlarged, and sets its scroll bars
 * itself. The side, the zoom and the bar positions are the state; Scale and SheetRect derive the
 * geometry from them for both painting and zooming. ShowSide and SetZoom change the state and emit
 * Changed, and clicks and page-turning by wheel go through the same two methods.
 */
#include "rvreport/windows/SheetView.h"

#include "rvreport/sheets/Document.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBorder = 14;
constexpr int kShadow = 4;
constexpr int kScrollStep = 30;
constexpr double kZoomFactor = 1.6;

} // namespace

SheetView::SheetView(const Document& document) : mDocument(document)
{
    viewport()->setCursor(Qt::PointingHandCursor);
    horizontalScrollBar()->setSingleStep(kScrollStep);
    verticalScrollBar()->setSingleStep(kScrollStep);
}

void SheetView::ShowSide(int side)
{
    // The document needs at least one side, since std::clamp requires an upper bound no lower than
    // 0.
    side = std::clamp(side, 0, mDocument.SideCount() - 1);
    if (side == mSide)
        return;
    mSide = side;
    verticalScrollBar()->setValue(0);
    viewport()->update();
    emit Changed();
}

void SheetView::SetZoom(int zoom, QPoint anchor)
{
    // The point under the anchor must be taken before mZoom changes, and the new ranges set before
    // the values, which a scroll bar cuts to its range. If the point lies 900 pixels into the
    // enlarged sheet and the anchor is at 300, the bar goes to 900 + 14 - 300 = 614.
    const QPointF onSheet = (anchor - SheetRect().topLeft()) / Scale();
    mZoom = std::clamp(zoom, 0, kClosestZoom);
    UpdateScrollBars();
    const QPoint scroll = (onSheet * Scale()).toPoint() + QPoint(kBorder, kBorder) - anchor;
    horizontalScrollBar()->setValue(scroll.x());
    verticalScrollBar()->setValue(scroll.y());
    viewport()->update();
    emit Changed();
}

// Pixels per thousandth of an inch. It does not depend on whether the scroll bars show.
double SheetView::Scale() const
{
    // The minimum of 1 by 1 keeps the scale above zero in a tiny window; SetZoom divides by it.
    const QSizeF room = maximumViewportSize().shrunkBy(QMargins(1, 1, 1, 1) * (kBorder + 1)).expandedTo({1, 1});
    const QSize sheet = mDocument.SheetSize();
    return std::min(room.width() / sheet.width(), room.height() / sheet.height()) * std::pow(kZoomFactor, mZoom);
}

QRectF SheetView::SheetRect() const
{
    const QSizeF size = QSizeF(mDocument.SheetSize()) * Scale();
    const auto start = [](const QScrollBar* bar, int room, double length) {
        return bar->maximum() > 0 ? kBorder - bar->value() : int(room - length) / 2;
    };
    return {QPointF(start(horizontalScrollBar(), viewport()->width(), size.width()),
                    start(verticalScrollBar(), viewport()->height(), size.height())),
            size};
}

void SheetView::UpdateScrollBars()
{
    const QSize size = (QSizeF(mDocument.SheetSize()) * Scale()).toSize() + QSize(2, 2) * kBorder;
    // At zoom 0 the sheet fits the viewport as it is without scroll bars. Measuring the present
    // viewport, still narrowed by them, could keep them showing.
    const QSize room = mZoom == 0 ? maximumViewportSize() : viewport()->size();
    horizontalScrollBar()->setPageStep(room.width());
    verticalScrollBar()->setPageStep(room.height());
    horizontalScrollBar()->setRange(0, std::max(size.width() - room.width(), 0));
    verticalScrollBar()->setRange(0, std::max(size.height() - room.height(), 0));
}

void SheetView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRectF sheet = SheetRect();
    painter.fillRect(event->rect(), palette().dark());
    painter.fillRect(sheet.translated(kShadow, kShadow), QColor(0, 0, 0, 90));
    painter.fillRect(sheet, Qt::white);

    painter.setClipRect(sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(sheet.topLeft());
    painter.scale(Scale(), Scale());
    mDocument.PaintSide(painter, mSide);
}

void SheetView::resizeEvent(QResizeEvent*)
{
    UpdateScrollBars();
}

void SheetView::mouseReleaseEvent(QMouseEvent* event)
{
    // A click leads from the whole sheet to zoom 2, and from any closer zoom back to the whole
    // sheet.
    if (event->button() == Qt::LeftButton)
        SetZoom(mZoom == 0 ? kClosestZoom - 1 : 0, event->position().toPoint());
}

// While the whole sheet shows there is nothing to scroll, and the wheel turns the pages.
void SheetView::wheelEvent(QWheelEvent* event)
{
    if (mZoom > 0) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    mWheelDelta += event->angleDelta().y();
    // Small deltas add up to steps of 120: three of 50 turn one side back and leave 30 for the
    // next event.
    ShowSide(mSide - mWheelDelta / QWheelEvent::DefaultDeltasPerStep);
    mWheelDelta %= QWheelEvent::DefaultDeltasPerStep;
}
