#include "views/rows/RowCanvas.h"

#include "platform/Colors.h"
#include "ui/drawing/Bitmap.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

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

int RowCanvas::DrawLine(const MNFieldLoc& field, const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text);
    MNFieldLoc line = field;
    line.rect.setHeight(LineHeight());
    if (field.stacked)
        line.rect.setWidth(width);

    const int room = line.rect.width();
    DrawText(line, Qt::TextSingleLine | Qt::TextDontClip,
             width > room ? metrics.elidedText(text, Qt::ElideRight, room) : text, font);
    return std::min(width, room);
}

void RowCanvas::DrawLines(const MNFieldLoc& field, const QStringList& lines, const QFont& font)
{
    MNFieldLoc line = field;
    for (const QString& text : lines) {
        if (!mPainter || line.rect.height() < LineHeight())
            return;
        DrawLine(line, text, font);
        line.rect.adjust(0, LineHeight(), 0, 0);
    }
}

void RowCanvas::DrawWrapped(const MNFieldLoc& field, const QString& text, const QFont& font)
{
    if (field.rect.height() >= 2 * LineHeight())
        DrawText(field, Qt::TextWordWrap, text, font);
    else if (field.rect.height() >= LineHeight())
        DrawLine(field, text, font);
}

void RowCanvas::DrawText(const MNFieldLoc& field, int flags, const QString& text, const QFont& font)
{
    if (!mPainter || text.isEmpty())
        return;
    mPainter->setFont(font);
    mPainter->setPen(field.textColor.isValid() ? field.textColor : Color::Text);
    mPainter->drawText(field.rect, flags | Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop, text);
}

void RowCanvas::DrawPicture(const QRect& cell, BmpId picture)
{
    if (mPainter)
        MNBitmap(picture).DrawTransparentBitmapCentered(*mPainter, cell);
}

void RowCanvas::Fill(const QRect& rect, const QBrush& brush)
{
    if (mPainter)
        mPainter->fillRect(rect, brush);
}
