// A picture from the resources or from a .BMP file, drawn whole, centred, in part, greyed or see-through.
#pragma once

#include "res/Ids.h"
#include "rvos/Status.h"
#include "ui/drawing/PaletteManager.h"

#include <QColor>
#include <QPixmap>
#include <QRect>

#include <optional>

class QPainter;

class MNBitmap
{
public:
    MNBitmap() = default;
    /// Stays sharp at any scale. An id that names no picture gives an object that draws nothing.
    explicit MNBitmap(BmpId id);
    explicit MNBitmap(const QPixmap& picture);

    bool IsLoaded() const { return !mSize.isEmpty(); }
    QSize Size() const { return mSize; }
    /// The colour table of a picture read from a file that has one; else null.
    const MNPaletteMgr::Palette& Palette() const { return mPalette; }

    /// Replaces the picture. On failure the old one stays.
    Status ReadFromDisk(const QString& path);

    /// The centred forms move the picture right and down by `offset`, and start one that is too large at the
    /// rectangle's top-left corner.
    void DrawBitmap(QPainter& painter, QPoint at) const;
    void DrawBitmapCentered(QPainter& painter, const QRect& rect, int offset = 0) const;
    void DrawPartialBitmap(QPainter& painter, QPoint at, const QRect& source) const;

    void DrawDisabledBitmap(QPainter& painter, QPoint at) const;
    void DrawDisabledBitmapCentered(QPainter& painter, const QRect& rect, int offset = 0) const;
    void DrawDisabledPartialBitmap(QPainter& painter, QPoint at, const QRect& source) const;

    /// Pixels of the key colour leave the background as it is. Pictures from the resources bring their own
    /// transparency and ignore the key.
    void DrawTransparentBitmap(QPainter& painter, QPoint at, const QColor& key = {}) const;
    void DrawTransparentBitmapCentered(QPainter& painter, const QRect& rect, const QColor& key = {},
                                       int offset = 0) const;
    void DrawTransparentPartialBitmap(QPainter& painter, QPoint at, const QRect& source, const QColor& key = {}) const;

private:
    const QPixmap& PixmapFor(const QPainter& painter) const;
    QRect Whole() const { return {QPoint(), mSize}; }
    QPoint CenteredIn(const QRect& rect, int offset) const;

    std::optional<BmpId> mId;
    QSize mSize{0, 0};
    MNPaletteMgr::Palette mPalette;
    mutable QPixmap mPixmap; ///< of a resource: its last rendering
};

/// A picture that holds a grid of equal images.
class MNArrayBitmap : public MNBitmap
{
public:
    MNArrayBitmap(BmpId id, int rows, int columns);
    MNArrayBitmap(const QPixmap& picture, int rows, int columns);

    QSize CellSize() const { return mCellSize; }
    /// The source rectangle for the partial drawing functions.
    QRect Cell(int row, int column) const;

private:
    QSize mCellSize;
};
