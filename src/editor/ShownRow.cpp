/*
 * Captures what one row looks like, then paints it from that copy alone. The constructor splits
 * the row into runs of visible characters and works out which part is selected, and Paint draws
 * the runs once plainly and again in the highlight colours. Since the note is not consulted after
 * construction, comparing two rows compares their whole stored appearance.
 */
#include "editor/ShownRow.h"

#include "editor/text/Characters.h"
#include "editor/text/NoteDocument.h"

#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace {

bool IsDrawn(QChar character)
{
    return character >= u' ' && character != kIndentMarker;
}

} // namespace

ShownRow::ShownRow(const NoteDocument& note, int row)
{
    const WrappedText& text = note.Text();
    const TextRange content = text.Content(row);
    // For "ab", a tab and "cd", the first pass stores "ab" and leaves start on the tab; the loop's
    // own increment steps over it, and the next run begins at "cd".
    for (int start = content.start; start < content.end; ++start) {
        int end = start;
        while (end < content.end && IsDrawn(text.At(end)))
            ++end;
        if (end > start)
            mRuns.push_back({text.XOf(row, start), text.Slice({start, end}).toString()});
        start = end;
    }

    const TextRange selection = note.Cursor().Selection();
    // The end is limited by the whole row and not by its content, so that a selected line end can
    // be noticed. A selection outside the row gives a length of zero or less.
    const TextRange selected{std::max(selection.start, content.start), std::min(selection.end, text.Row(row).end)};
    if (selected.Length() > 0) {
        mSelectionLeft = text.XOf(row, selected.start);
        mSelectionRight = text.XOf(row, selected.end);
        mLineEndSelected = selected.end > content.end;
    }
}

void ShownRow::Paint(QPainter& painter, const QPalette& palette, const QRect& box, int left) const
{
    painter.setPen(palette.color(QPalette::Text));
    PaintRuns(painter, left, box.top());

    // A selected line end has no ink of its own and is shown as one blank's width, which makes a
    // selected empty line visible.
    const int lineEndWidth = mLineEndSelected ? painter.fontMetrics().horizontalAdvance(u' ') : 0;
    const int width = qRound(mSelectionRight) - qRound(mSelectionLeft) + lineEndWidth;
    if (width == 0)
        return;
    const QRect highlight(left + qRound(mSelectionLeft), box.top(), width, box.height());
    painter.save();
    // The clip confines the second drawing to the selection, which may begin or end inside a run.
    painter.setClipRect(highlight, Qt::IntersectClip);
    painter.fillRect(highlight, palette.brush(QPalette::Active, QPalette::Highlight));
    painter.setPen(palette.color(QPalette::Active, QPalette::HighlightedText));
    PaintRuns(painter, left, box.top());
    painter.restore();
}

void ShownRow::PaintRuns(QPainter& painter, int left, int top) const
{
    const int baseline = top + painter.fontMetrics().ascent();
    for (const Run& run : mRuns)
        painter.drawText(QPointF(left + run.x, baseline), run.text);
}
