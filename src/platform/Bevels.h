// The edges that make things look raised or sunken, for the stock controls and the own-drawn ones alike.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

/// A frame of one pixel just inside `rect`.
void DrawEdges(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight);

struct ButtonLook
{
    bool pushed = false;
    bool isDefault = false; ///< The outline is twice as thick.
};

/// A button's black outline and the bevel inside it.
void DrawButtonFrame(QPainter& painter, const QRect& rect, ButtonLook look);
