// The program's SVG pictures by id, drawn sharp at any scale.
#pragma once

#include "res/Ids.h"

#include <QCursor>
#include <QIcon>
#include <QPixmap>

/// The size in device-independent pixels; empty when there is no such picture.
QSize PictureSize(BmpId id);

/// The picture with `scale` device pixels to each of its own; null when there is no such picture.
QPixmap LoadPicture(BmpId id, qreal scale);

QIcon PictureIcon(BmpId id);
QIcon LoadIcon(IconId id);
QCursor LoadCursor(CursorId id);
