/*
 * Holds a picture and draws it in several ways, all of which end in DrawPart. The centred forms
 * work out a corner, the whole forms pass Whole(), and the partial forms get the pixmap from
 * PixmapFor and grey or mask it if asked. Sizes and source rectangles are in device-independent
 * units until DrawPart turns them into pixels. A resource picture is rendered when first drawn and
 * again when the painter's scale differs; other pictures keep the pixmap they came with.
 */
#include "ui/drawing/Bitmap.h"

#include "platform/Pictures.h"
#include "ui/drawing/Gdi.h"

#include <QBitmap>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#include <algorithm>

namespace {

constexpr qint64 kFileHeaderSize = 14;
constexpr int kFileSizeOffset = 2;

void DrawPart(QPainter& painter, QPoint at, const QPixmap& pixmap, const QRect& source)
{
    if (pixmap.isNull())
        return;

    // drawPixmap expects the source in real pixels: at a ratio of 2, the part at (16, 0) sized 16
    // by 16 is read from (32, 0) sized 32 by 32.
    const qreal scale = pixmap.devicePixelRatio();
    const QRectF pixels(QPointF(source.topLeft()) * scale, QSizeF(source.size()) * scale);
    painter.drawPixmap(QRectF(at, source.size()), pixmap, pixels);
}

Status CheckFileHeader(QFile& file)
{
    // Peeking leaves the file at its start, where the image reader must begin.
    const QByteArray header = file.peek(kFileHeaderSize);
    if (header.size() < kFileHeaderSize)
        return Status::EndOfFile;
    if (!header.startsWith("BM"))
        return Status::FileError;

    // The header states the file's length in little-endian order. A file shorter than that was cut
    // off; a longer one is accepted.
    const auto statedSize = qFromLittleEndian<quint32>(header.constData() + kFileSizeOffset);
    return statedSize > file.size() ? Status::EndOfFile : Status::Ok;
}

QSize CellSizeOf(QSize whole, int rows, int columns)
{
    // A count of zero or less is taken as 1, which avoids dividing by zero. Remainders are
    // dropped: 100 pixels in 3 columns give cells of 33, and the last pixel belongs to none.
    return {whole.width() / std::max(columns, 1), whole.height() / std::max(rows, 1)};
}

} // namespace

// A negative size, such as the -1 by -1 of a default QSize, becomes 0 by 0. The pixmap stays null
// until the first drawing.
MNBitmap::MNBitmap(BmpId id) : mId(id), mSize(PictureSize(id).expandedTo({0, 0})) {}

MNBitmap::MNBitmap(const QPixmap& picture) : mSize(picture.deviceIndependentSize().toSize()), mPixmap(picture) {}

Status MNBitmap::ReadFromDisk(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Status::FileError;
    if (const Status status = CheckFileHeader(file); Failed(status))
        return status;

    const QImage image = QImageReader(&file, "bmp").read();
    if (image.isNull())
        return Status::FileError;

    *this = MNBitmap(QPixmap::fromImage(image));
    // The assignment above has cleared mPalette, so the colour table is stored after it; a picture
    // without one ends up with a null palette. It has cleared mId too, so PixmapFor will not load
    // a resource over the new picture.
    if (image.colorCount() > 0)
        mPalette = MNPaletteMgr::Instance().RegisterPalette(image.colorTable());
    return Status::Ok;
}

const QPixmap& MNBitmap::PixmapFor(const QPainter& painter) const
{
    const qreal scale = painter.device()->devicePixelRatio();
    // The returned reference is to mPixmap itself, which a later call for a device of another
    // scale replaces.
    if (mId && IsLoaded() && (mPixmap.isNull() || mPixmap.devicePixelRatio() != scale))
        mPixmap = LoadPicture(*mId, scale);
    return mPixmap;
}

QPoint MNBitmap::CenteredIn(const QRect& rect, int offset) const
{
    const QSize spare = rect.size() - mSize;
    // A picture 40 wide in a rectangle 100 wide with offset 5 starts at 60 / 2 + 5 = 35. A
    // negative result becomes 0.
    return rect.topLeft() + QPoint(std::max(spare.width() / 2 + offset, 0), std::max(spare.height() / 2 + offset, 0));
}

void MNBitmap::DrawBitmap(QPainter& painter, QPoint at) const
{
    DrawPartialBitmap(painter, at, Whole());
}

void MNBitmap::DrawBitmapCentered(QPainter& painter, const QRect& rect, int offset) const
{
    DrawBitmap(painter, CenteredIn(rect, offset));
}

void MNBitmap::DrawPartialBitmap(QPainter& painter, QPoint at, const QRect& source) const
{
    DrawPart(painter, at, PixmapFor(painter), source);
}

void MNBitmap::DrawDisabledBitmap(QPainter& painter, QPoint at) const
{
    DrawDisabledPartialBitmap(painter, at, Whole());
}

void MNBitmap::DrawDisabledBitmapCentered(QPainter& painter, const QRect& rect, int offset) const
{
    DrawDisabledBitmap(painter, CenteredIn(rect, offset));
}

void MNBitmap::DrawDisabledPartialBitmap(QPainter& painter, QPoint at, const QRect& source) const
{
    DrawPart(painter, at, RVGdi::CreateDisabledBitmap(PixmapFor(painter)), source);
}

void MNBitmap::DrawTransparentBitmap(QPainter& painter, QPoint at, const QColor& key) const
{
    DrawTransparentPartialBitmap(painter, at, Whole(), key);
}

void MNBitmap::DrawTransparentBitmapCentered(QPainter& painter, const QRect& rect, const QColor& key, int offset) const
{
    DrawTransparentBitmap(painter, CenteredIn(rect, offset), key);
}

void MNBitmap::DrawTransparentPartialBitmap(QPainter& painter, QPoint at, const QRect& source, const QColor& key) const
{
    QPixmap pixmap = PixmapFor(painter);
    // This pixmap is a copy, and setting the mask detaches it from mPixmap, so the next call may
    // use another key or none.
    if (!mId && key.isValid() && !pixmap.isNull())
        pixmap.setMask(pixmap.createMaskFromColor(key));
    DrawPart(painter, at, pixmap, source);
}

MNArrayBitmap::MNArrayBitmap(BmpId id, int rows, int columns)
    : MNBitmap(id), mCellSize(CellSizeOf(Size(), rows, columns))
{
}

MNArrayBitmap::MNArrayBitmap(const QPixmap& picture, int rows, int columns)
    : MNBitmap(picture), mCellSize(CellSizeOf(Size(), rows, columns))
{
}

QRect MNArrayBitmap::Cell(int row, int column) const
{
    // Row and column count from 0: with cells of 16 by 16, row 1 and column 2 start at (32, 16).
    return {QPoint(column * mCellSize.width(), row * mCellSize.height()), mCellSize};
}
