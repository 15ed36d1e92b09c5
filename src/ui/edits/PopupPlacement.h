// Puts a picker or another small dialog beside the field that opened it. All rectangles are on the screen.
#pragma once

#include <QRect>

class QWidget;

/// Below the field, or else above it, or else at the foot of the screen; never past the screen's sides.
QPoint PopupPosition(const QRect& field, QSize popup, const QRect& screen);

void PlaceBesideField(QWidget& popup, const QRect& field);

QRect ScreenRectOf(const QWidget& widget);
