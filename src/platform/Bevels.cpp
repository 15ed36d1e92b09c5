/*
 * Draws button frames as nested one-pixel rings, each with one colour for top and left and another
 * for bottom and right. Swapping the two colours makes the button look raised or pressed.
 */
#include "platform/Bevels.h"

#include "platform/Colors.h"

// Filled strips, unlike lines, cover whole pixels at every screen scale.
void DrawEdges(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight)
{
    // The order settles the corners. In a 10 by 10 rectangle at the origin, pixel (0,9) ends up in
    // the topLeft colour, while the shortened top strip leaves (9,0) to bottomRight.
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), topLeft);
    painter.fillRect(rect.left(), rect.top(), rect.width() - 1, 1, topLeft);
}

void DrawButtonFrame(QPainter& painter, const QRect& rect, ButtonLook look)
{
    DrawEdges(painter, rect, Color::Black, Color::Black);
    if (look.isDefault) {
        // The second black line takes the place of the bevel's outer ring.
        DrawEdges(painter, rect.adjusted(1, 1, -1, -1), Color::Black, Color::Black);
        if (look.pushed)
            DrawEdges(painter, rect.adjusted(3, 3, -1, -1), Color::DarkGray, Color::White);
        else
            DrawEdges(painter, rect.adjusted(2, 2, -2, -2), Color::White, Color::DarkGray);
        return;
    }

    const QRect inner = rect.adjusted(1, 1, -1, -1);
    if (look.pushed) {
        DrawEdges(painter, inner, Color::DarkGray, Color::White);
        // Right and bottom fall on the previous ring again, so the dark edge is two pixels thick
        // and the white one stays at one.
        DrawEdges(painter, inner.adjusted(1, 1, 0, 0), Color::DarkGray, Color::White);
    } else {
        DrawEdges(painter, inner, Color::White, Color::DarkGray);
        // Here left and top coincide instead, which thickens only the shadow at the right and
        // bottom.
        DrawEdges(painter, inner.adjusted(0, 0, -1, -1), Color::White, Color::DarkGray);
    }
}
