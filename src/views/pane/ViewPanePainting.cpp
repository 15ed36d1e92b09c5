// Drawing the pane's headings, rows and frames.
#include "platform/Colors.h"
#include "ui/drawing/Gdi.h"
#include "views/pane/AccessiblePane.h"
#include "views/pane/ViewPane.h"
#include "views/rows/OutputEntry.h"
#include "views/rows/OutputEntryBase.h"
#include "views/window/ViewWindow.h"
#include "workspace/SelectionMgr.h"
#include "workspace/Workspace.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr int kSelectionFrame = 3;

QRect Inset(const QRect& rect, int by)
{
    return rect.adjusted(by, by, -by, -by);
}

// The selection's frame starts in the lines between the rows, so that it leaves accents and descenders free.
QRect WithGaps(const QRect& row)
{
    return row.adjusted(0, -1, 0, 1);
}

} // namespace

bool MNViewPane::IsFocusRow(int row) const
{
    return row == mFocus && mView.IsCurrentWithPane() && mView.ActivePane() == this;
}

bool MNViewPane::IsSelectedRow(int row) const
{
    return mView.IsCurrentWithPane() && CurrentSelection().IsSelected(mCell.entries.at(row).entry.id);
}

void MNViewPane::RedrawEntries()
{
    AnnounceSelection(*this);
    update();
}

void MNViewPane::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Color::Window);
    if (RowCount() == 0)
        return;
    if (mShowsHeadings)
        PaintHeadings(painter);

    const int beside = BarThickness() + kRowMargin;
    painter.setClipRect(mCell.rect.adjusted(mBarOnLeft ? beside : 0, HeadingHeight(), mBarOnLeft ? 0 : -beside, 0));
    painter.translate(-HorizontalOffset(), 0);
    for (int row = 0; row < RowCount(); ++row) {
        if (WithGaps(RowRect(row)).intersects(event->rect())) {
            PaintRow(painter, row);
            PaintRowFrame(painter, row);
        }
    }
}

void MNViewPane::PaintHeadings(QPainter& painter) const
{
    const QRect band(0, 0, width(), HeadingHeight());
    painter.fillRect(band, RVGdi::CreatePastelBrush(mHeadingColor));
    painter.setFont(Style().heading);
    painter.setPen(Color::Black);
    for (const MNFieldLoc& field : mCell.entries.front().fields) {
        if (field.id == ColumnId::Text)
            continue;
        const QRect place(field.rect.left() - HorizontalOffset(), band.top(), field.rect.width(), band.height());
        painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, mView.GetFieldName(field.id));
    }
    RVGdi::FrameRect(painter, band, Color::Black);
}

void MNViewPane::PaintRow(QPainter& painter, int row)
{
    const MNEntryLoc& place = mCell.entries[row];
    if (place.HasEntry() && mCache.SkipEntries(row)) {
        RowCanvas canvas(painter, place, mCache, Style());
        MNOutputEntry::PainterOf(place.entry.type).Paint(canvas);
        return;
    }
    for (const MNFieldLoc& field : place.fields) {
        if (field.background.isValid())
            painter.fillRect(field.rect, RVGdi::CreatePastelBrush(field.background));
    }
}

void MNViewPane::PaintRowFrame(QPainter& painter, int row) const
{
    const bool isSelected = IsSelectedRow(row);
    const QRect rect = isSelected ? WithGaps(mCell.entries[row].rect) : mCell.entries[row].rect;
    for (int line = 0; line < (isSelected ? kSelectionFrame : 1); ++line)
        RVGdi::FrameRect(painter, Inset(rect, line), isSelected ? Color::Highlight : Color::LightGray);

    if (IsFocusRow(row)) {
        QPen dots(isSelected ? Color::HighlightText : Color::Text);
        dots.setDashPattern({1, 1});
        dots.setCapStyle(Qt::FlatCap);
        painter.setPen(dots);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(Inset(rect, 1).adjusted(0, 0, -1, -1));
    }
}
