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

constexpr int kFrameLines = 3;

QRect Inset(const QRect& rect, int by)
{
    return rect.adjusted(by, by, -by, -by);
}

} // namespace

bool MNViewPane::IsFocusRow(int row) const
{
    // Every pane keeps its own mFocus, so the view decides which of them shows it.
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
    // WA_OpaquePaintEvent keeps Qt from clearing the background, so all of the exposed area has to
    // be filled here.
    painter.fillRect(event->rect(), Color::Window);
    if (RowCount() == 0)
        return;
    if (mShowsHeadings)
        PaintHeadings(painter);

    const int beside = BarThickness() + kRowMargin;
    // Set before the painter is shifted, so the clip stays beside the bar and below the headings
    // while the rows slide under it.
    painter.setClipRect(mCell.rect.adjusted(mBarOnLeft ? beside : 0, HeadingHeight(), mBarOnLeft ? 0 : -beside, 0));
    painter.translate(-HorizontalOffset(), 0);
    for (int row = 0; row < RowCount(); ++row) {
        if (RowRect(row).intersects(event->rect())) {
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
        // The headings are drawn before paintEvent shifts the painter, so the offset is subtracted
        // here.
        const QRect place(field.rect.left() - HorizontalOffset(), band.top(), field.rect.width(), band.height());
        painter.drawText(place, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, mView.GetFieldName(field.id));
    }
    RVGdi::FrameRect(painter, band, Color::Black);
}

void MNViewPane::PaintRow(QPainter& painter, int row)
{
    const MNEntryLoc& place = mCell.entries[row];
    // SkipEntries brings the cache to the row whose texts the canvas draws, so it has to come
    // before Paint. A row without an entry gets only its column backgrounds.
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

// Three frame lines on the row's edge, and the focus inside them.
void MNViewPane::PaintRowFrame(QPainter& painter, int row) const
{
    const bool isSelected = IsSelectedRow(row);
    const QRect& rect = mCell.entries[row].rect;
    // Drawn over the row's edge after its contents. Selected, all 3 lines are highlighted;
    // otherwise the outer one is light grey and the other two wipe out what the row painted there.
    for (int line = 0; line < kFrameLines; ++line) {
        const QColor unselected = line == 0 ? Color::LightGray : Color::Window;
        RVGdi::FrameRect(painter, Inset(rect, line), isSelected ? Color::Highlight : unselected);
    }

    // The frames leave the row's inside in the window colour, so the dots stand out on it selected or not.
    if (IsFocusRow(row)) {
        QPen dots(Color::Text);
        dots.setDashPattern({1, 1});
        // A square cap would lengthen each dash by half the pen's width at both ends and close the
        // gaps.
        dots.setCapStyle(Qt::FlatCap);
        painter.setPen(dots);
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline covers one pixel more than its rectangle each way, so a row 100 wide
        // is inset to 94 and passed as 93.
        painter.drawRect(Inset(rect, kFrameLines).adjusted(0, 0, -1, -1));
    }
}
