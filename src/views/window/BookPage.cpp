/*
 * Draws the page from back to front: a black ground, the paper with its corners taken off, then
 * the binding if one is set. The setters store a value and ask for a repaint, and paintEvent works
 * out all positions from the current size. Resized lets others adjust what they have placed by the
 * page's height.
 */
#include "views/window/BookPage.h"

#include "platform/Colors.h"
#include "res/ids/Pictures.h"
#include "ui/drawing/Bitmap.h"

#include <QPainter>

#include <array>

namespace {

constexpr int kCover = 3;
constexpr int kRingThickness = 12;
constexpr int kTenths = 10;
constexpr std::array kRingsAt{1, 2, 4, 5, 6, 8, 9}; // tenths of the binding's length

struct Stripe
{
    int offset;
    int width;
    QColor color;
};

// The order matters: the grey band covers 3 to 10, and the white line at 5 is drawn over it. The
// black lines stand beside it at 11 and 13.
constexpr std::array<Stripe, 4> kSpine{{
    {kCover, 8, Color::LightGray},
    {kCover + 2, 1, Color::White},
    {kCover + 8, 1, Color::Black},
    {kCover + 10, 1, Color::Black},
}};

void PaintPaper(QPainter& painter, const QRect& paper)
{
    painter.fillRect(paper, Color::Window);
    painter.setPen(Color::Black);
    for (const QPoint corner : {paper.topLeft(), paper.topRight(), paper.bottomLeft(), paper.bottomRight()}) {
        // Steps from a corner into the paper. For a top left corner at (3, 3), the pixel itself
        // and the diagonal from (4, 3) to (3, 4) turn black, which rounds the corner.
        const QPoint inwards(corner.x() == paper.left() ? 1 : -1, corner.y() == paper.top() ? 1 : -1);
        painter.drawPoint(corner);
        painter.drawLine(corner + QPoint(inwards.x(), 0), corner + QPoint(0, inwards.y()));
    }
}

void PaintBinding(QPainter& painter, const QRect& cover, Qt::Orientation orientation)
{
    const bool isVertical = orientation == Qt::Vertical;
    const int length = isVertical ? cover.height() : cover.width();
    const auto at = [isVertical](int along) { return isVertical ? QPoint(0, along) : QPoint(along, 0); };

    for (const auto& [offset, width, color] : kSpine) {
        const int span = length - 2 * kCover;
        painter.fillRect(isVertical ? QRect(offset, kCover, width, span) : QRect(kCover, offset, span, width), color);
    }
    MNBitmap(isVertical ? Bmp::BindingTop : Bmp::BindingLeft).DrawTransparentBitmap(painter, at(0));
    MNBitmap(isVertical ? Bmp::BindingBottom : Bmp::BindingRight)
        .DrawTransparentBitmap(painter, at(length - kRingThickness));

    // On a short page the rings would run into each other and the ends, so those that have no room are left out. A
    // ring keeps a gap as wide as itself to the next, or they look like a coil.
    const MNBitmap ring(isVertical ? Bmp::Ring : Bmp::HorizontalRing);
    // The first position where a ring may start, at first just past the end piece.
    int free = kRingThickness;
    for (const int tenth : kRingsAt) {
        // A length of 300 has room for all seven. At 200 the first ring starts at 14 and moves
        // free to 38, so the one at 34 is left out; those at 74, 114 and 154 follow, while 94 and
        // 174 fall too close.
        const int start = length * tenth / kTenths - kRingThickness / 2;
        if (start < free || start + kRingThickness > length - kRingThickness)
            continue;
        ring.DrawTransparentBitmap(painter, at(start));
        free = start + 2 * kRingThickness;
    }
}

} // namespace

void BookPage::SetBinding(std::optional<Qt::Orientation> binding)
{
    mBinding = binding;
    update();
}

void BookPage::SetOutside(const QMargins& outside)
{
    mOutside = outside;
    update();
}

void BookPage::resizeEvent(QResizeEvent*)
{
    emit Resized();
}

void BookPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Whatever the paper leaves uncovered stays black, which gives the cover its edge of kCover
    // pixels.
    painter.fillRect(rect(), Color::Black);
    const QRect cover = rect() - mOutside;
    PaintPaper(painter, cover.adjusted(kCover, kCover, -kCover, -kCover));
    if (mBinding)
        PaintBinding(painter, cover, *mBinding);
}
