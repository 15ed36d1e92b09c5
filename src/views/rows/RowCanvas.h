// What a row painter works on. A painter goes over each row in two ways: once when the entry has been read, to record
// its texts in the pane's cache, and at every repaint, to draw them from there. The canvas hides which it is.
#pragma once

#include "res/Ids.h"
#include "views/rows/Locators.h"
#include "views/rows/MemoryImage.h"
#include "views/rows/RowStyle.h"

#include <QBrush>
#include <QString>

#include <functional>

class MNOutputEntry;
class QPainter;

class RowCanvas
{
public:
    /// Records, and draws nothing.
    RowCanvas(const MNOutputEntry& entry, const MNEntryLoc& row, MNMemoryImage& cache, const RowStyle& style);
    /// Replays the row at the cache's cursor.
    RowCanvas(QPainter& painter, const MNEntryLoc& row, MNMemoryImage& cache, const RowStyle& style);

    const MNEntryLoc& Row() const { return mRow; }
    const RowStyle& Style() const { return mStyle; }
    int LineHeight() const { return mStyle.bodyMetrics.lineHeight; }
    int CharWidth() const { return mStyle.bodyMetrics.charWidth; }

    /// What `format` makes of the entry. It is only called while recording.
    QString Text(const std::function<QString(const MNOutputEntry&)>& format);
    int Number(const std::function<int(const MNOutputEntry&)>& format);

    /// One line at the top of the field, cut off at its edges. Returns the width of the whole text.
    int DrawLine(const MNFieldLoc& field, const QString& text, const QFont& font);
    /// As many lines as the field has room for, each cut off at its right edge.
    void DrawLines(const MNFieldLoc& field, const QStringList& lines, const QFont& font);
    void DrawWrapped(const MNFieldLoc& field, const QString& text, const QFont& font);
    void DrawPicture(const QRect& cell, BmpId picture, const QRect& clip);
    void Fill(const QRect& rect, const QBrush& brush);

private:
    void DrawText(const MNFieldLoc& field, int flags, const QString& text, const QFont& font);
    void DrawClipped(const QRect& clip, QPoint origin, const QColor& color, const QString& text, const QFont& font);

    const MNOutputEntry* mEntry = nullptr;
    QPainter* mPainter = nullptr;
    const MNEntryLoc& mRow;
    MNMemoryImage& mCache;
    const RowStyle& mStyle;
};
