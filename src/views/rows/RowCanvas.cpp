/*
 * Gives row painters one set of calls for two passes, told apart by which of mEntry and mPainter
 * is set. With an entry, Text and Number format a value, add it to the cache and return it, and
 * the drawing methods do nothing. With a painter, they read the next value back and the drawing
 * takes place. The requests carry no key, so a replay has to make the same ones in the recorded
 * order.
 */
#include "views/rows/RowCanvas.h"

#include "platform/Colors.h"
#include "ui/drawing/Bitmap.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

// The entry, row, cache and style are held by pointer or reference and have to outlive the canvas.
RowCanvas::RowCanvas(const MNOutputEntry& entry, const MNEntryLoc& row, MNMemoryImage& cache, const RowStyle& style)
    : mEntry(&entry), mRow(row), mCache(cache), mStyle(style)
{
}

RowCanvas::RowCanvas(QPainter& painter, const MNEntryLoc& row, MNMemoryImage& cache, const RowStyle& style)
    : mPainter(&painter), mRow(row), mCache(cache), mStyle(style)
{
}

QString RowCanvas::Text(const std::function<QString(const MNOutputEntry&)>& format)
{
    if (!mEntry)
        return mCache.ReadField();
    QString text = format(*mEntry);
    // Empty texts are recorded too, or the replay would read one text too few and shift all that
    // follow.
    mCache.AddField(text);
    return text;
}

int RowCanvas::Number(const std::function<int(const MNOutputEntry&)>& format)
{
    if (!mEntry)
        return mCache.ReadType();
    const int number = format(*mEntry);
    mCache.SaveType(number);
    return number;
}

// A line stands a pixel above its field, so that its cell's empty top row is cut off and the row below it stays clear.
int RowCanvas::DrawLine(const MNFieldLoc& field, const QString& text, const QFont& font)
{
    // Measured in both passes and over the uncut text, so the result may exceed the field's width.
    const int width = QFontMetrics(font).horizontalAdvance(text);
    QRect line = field.rect;
    line.setHeight(LineHeight());
    // A stacked field is clipped to the width of its text instead of its own.
    if (field.stacked)
        line.setWidth(width);
    DrawClipped(line, line.topLeft() - QPoint(0, 1), field.textColor, text, font);
    return width;
}

void RowCanvas::DrawLines(const MNFieldLoc& field, const QStringList& lines, const QFont& font)
{
    QRect line(field.rect.topLeft(), QSize(field.rect.width(), LineHeight()));
    for (const QString& text : lines) {
        // bottom() is the last row inside a rectangle: in a field of 30 pixels from 0, lines of 12
        // end at 11 and 23, and a third would end at 35, past 29.
        if (!mPainter || line.bottom() > field.rect.bottom())
            return;
        DrawClipped(line, line.topLeft(), field.textColor, text, font);
        line.translate(0, LineHeight());
    }
}

void RowCanvas::DrawWrapped(const MNFieldLoc& field, const QString& text, const QFont& font)
{
    if (field.rect.height() >= LineHeight())
        DrawText(field, Qt::TextWordWrap, text, font);
}

void RowCanvas::DrawText(const MNFieldLoc& field, int flags, const QString& text, const QFont& font)
{
    if (!mPainter || text.isEmpty())
        return;
    mPainter->setFont(font);
    mPainter->setPen(field.textColor.isValid() ? field.textColor : Color::Text);
    mPainter->drawText(field.rect, flags | Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop, text);
}

// What does not fit is cut off at the edge of the clip.
void RowCanvas::DrawClipped(const QRect& clip, QPoint origin, const QColor& color, const QString& text,
                            const QFont& font)
{
    if (!mPainter || text.isEmpty())
        return;
    mPainter->save();
    // Intersecting keeps a clip that the caller has set in force; restore() brings it back along
    // with the font and pen.
    mPainter->setClipRect(clip, Qt::IntersectClip);
    mPainter->setFont(font);
    mPainter->setPen(color.isValid() ? color : Color::Text);
    // An empty clip at 50 has its right edge at 49; the max keeps the room from turning inside
    // out. Long text may run past the room, since the painter's clip does the cutting.
    const QRect room(origin, QPoint(std::max(clip.right(), origin.x()), clip.bottom()));
    mPainter->drawText(room, Qt::TextSingleLine | Qt::TextDontClip | Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop,
                       text);
    mPainter->restore();
}

void RowCanvas::DrawPicture(const QRect& cell, BmpId picture, const QRect& clip)
{
    if (!mPainter)
        return;
    mPainter->save();
    mPainter->setClipRect(clip, Qt::IntersectClip);
    // Centred in the whole cell and cut by the clip, so a narrow clip does not shift the picture.
    MNBitmap(picture).DrawTransparentBitmapCentered(*mPainter, cell);
    mPainter->restore();
}

void RowCanvas::Fill(const QRect& rect, const QBrush& brush)
{
    if (mPainter)
        mPainter->fillRect(rect, brush);
}
