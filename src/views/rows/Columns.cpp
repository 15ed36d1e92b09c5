/*
 * Keeps a sorted table of columns and turns it, for a given rectangle, into the fields that a row
 * is painted from. The layout walks the table from left to right and relies on the order that
 * SetColumn keeps. BuildFields places the columns, which may widen the row, then lists gaps and
 * columns in turn and the text area last. Placed columns point into the table and are good only
 * while it stays unchanged.
 */
#include "views/rows/Columns.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// All right and bottom edges in this file lie just outside what they bound.

QRect Between(int left, int top, int right, int bottom)
{
    // Edges that cross give an empty rectangle instead of a negative size.
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

int RightOf(const QRect& rect)
{
    return rect.x() + rect.width();
}

int BottomOf(const QRect& rect)
{
    return rect.y() + rect.height();
}

// The order for the search in SetColumn. Flexible columns compare as equal, so they stay in the
// order in which they were set. Offsets of right-anchored columns count leftward from the right
// edge, so the larger one stands first: 120 before 50.
bool StandsBefore(const Column& one, const Column& other)
{
    if (one.anchor != other.anchor)
        return one.anchor < other.anchor;
    if (one.anchor == ColumnAnchor::Flexible)
        return false;
    return one.anchor == ColumnAnchor::Left ? one.offset < other.offset : one.offset > other.offset;
}

bool Stretches(const Column& column)
{
    return column.width <= 0 && !column.zeroWidth;
}

struct PlacedColumn
{
    const Column* column;
    int left = 0;
    int right = 0;
};

PlacedColumn PlaceAnchored(const Column& column, const QRect& row)
{
    // For a right-anchored column: in a row from 0 to 200, an offset of 50 puts the left side at
    // 200 - 2 - 50 = 148.
    int left = RightOf(row) - kRowMargin - column.offset;
    if (column.anchor == ColumnAnchor::Left) {
        // A coloured column at offset 0 starts at the row's very edge, so that its fill leaves no
        // bare margin.
        const bool isFlush = column.background.isValid() && column.offset == 0;
        left = row.x() + (isFlush ? 0 : kRowMargin + column.offset);
    }
    if (Stretches(column))
        return {&column, left, RightOf(row) - kRowMargin};
    return {&column, left, column.zeroWidth ? left : left + column.width};
}

// The gap between flexible columns that spreads them evenly; none when the room leaves no more than the smallest gap.
std::optional<int> SpreadingGap(const std::vector<PlacedColumn>& placed, const QRect& row)
{
    int freeLeft = row.x();
    int freeRight = RightOf(row);
    int widths = 0;
    // There is one more gap than flexible columns. With 200 pixels free and two columns of 40, the
    // room is 120, more than 3 * 16 = 48, so the gap is 40.
    int gaps = 1;
    for (const auto& [column, left, right] : placed) {
        if (column->anchor == ColumnAnchor::Left) {
            freeLeft = std::max(freeLeft, right);
        } else if (column->anchor == ColumnAnchor::Right) {
            freeRight = std::min(freeRight, left);
        } else {
            widths += column->width;
            ++gaps;
        }
    }
    const int room = freeRight - freeLeft - widths;
    return gaps * kColumnGap < room ? std::optional(room / gaps) : std::nullopt;
}

// Places the flexible columns. Where they do not fit, the right-anchored ones and the row's edge move out as far as
// that takes, and the row is wide.
bool Spread(std::vector<PlacedColumn>& placed, QRect& row)
{
    const std::optional<int> spreading = SpreadingGap(placed, row);
    const int gap = spreading.value_or(kColumnGap);
    int reached = row.x();
    std::optional<int> push;
    for (auto& [column, left, right] : placed) {
        if (column->anchor == ColumnAnchor::Flexible) {
            left = reached + gap;
            right = left + column->width;
        } else if (column->anchor == ColumnAnchor::Right && !spreading) {
            // The first right-anchored column sets the push and the others move by the same
            // amount, which keeps their distances. If the columns so far reach 180 and this one
            // stands at 148, the push is 180 + 16 - 148 = 48, and a row of 200 becomes 248 wide.
            if (!push)
                push = std::max(reached + kColumnGap - left, 0);
            left += *push;
            right += *push;
        }
        reached = std::max(reached, right);
    }
    if (spreading)
        return false;
    row.setWidth(row.width() + push.value_or(std::max(reached + kRowMargin - RightOf(row), 0)));
    return true;
}

struct PlacedRow
{
    std::vector<PlacedColumn> columns;
    bool isWide = false;
};

PlacedRow PlaceColumns(const std::vector<Column>& columns, QRect& row)
{
    // A stretching column takes the room that flexible ones would share, so they are left out and
    // the row keeps its width.
    const bool isStretched = std::ranges::any_of(columns, Stretches);
    PlacedRow placed;
    for (const Column& column : columns) {
        if (column.anchor != ColumnAnchor::Flexible)
            placed.columns.push_back(PlaceAnchored(column, row));
        else if (!isStretched)
            placed.columns.push_back({&column});
    }
    if (!isStretched)
        placed.isWide = Spread(placed.columns, row);
    return placed;
}

QRect FieldRect(const QRect& row, int left, int right, const Column& column, int inset, int lineHeight)
{
    const int top = row.y() + inset;
    return Between(left, top, right, column.fullHeight ? BottomOf(row) - inset : top + lineHeight);
}

void AddColumnFields(MNEntryLoc& row, const std::vector<PlacedColumn>& placed, int lineHeight)
{
    const Column edge{ColumnId::WhiteSpace};
    const Column* previous = &edge;
    int x = row.rect.x() + 1;
    for (const auto& [column, left, right] : placed) {
        const bool joinsTimes = previous->id == ColumnId::Time && column->id == ColumnId::AfterTime;
        // The gap before the column, empty if a flush column starts left of x. It is stacked when
        // the column before it has zero width, so that the painter can pass that column's end on.
        row.fields.push_back({.rect = FieldRect(row.rect, x, left, *column, kRowInset, lineHeight),
                              .id = joinsTimes ? ColumnId::TimeSeparator : ColumnId::WhiteSpace,
                              .stacked = previous->zeroWidth});
        const int inset = column->background.isValid() ? 0 : kRowInset;
        row.fields.push_back({FieldRect(row.rect, left, right, *column, inset, lineHeight), column->id,
                              column->background, column->textColor, column->zeroWidth});
        previous = column;
        x = right;
    }
    row.fields.push_back({FieldRect(row.rect, x, RightOf(row.rect) - 1, *previous, kRowInset, lineHeight)});
}

// The text runs below the columns, and between those that are as high as the row.
void AddTextFields(MNEntryLoc& row, const std::vector<PlacedColumn>& placed, const TextMetrics& metrics)
{
    const int pad = metrics.charWidth;
    int left = row.rect.x() + pad;
    int right = RightOf(row.rect) - pad;
    for (const PlacedColumn& place : placed) {
        if (!place.column->fullHeight)
            continue;
        if (place.column->anchor == ColumnAnchor::Right)
            right = std::min(right, place.left - pad);
        else
            left = std::max(left, place.right + pad);
    }

    // In a row of a single line the top does not lie above the bottom, and all three fields come
    // out empty.
    const int top = row.rect.y() + kRowInset + metrics.lineHeight;
    const int bottom = BottomOf(row.rect) - kRowInset;
    const ColumnId text = row.FindField(ColumnId::SpecialText1) ? ColumnId::SpecialText2 : ColumnId::Text;
    row.fields.push_back({Between(left - pad, top, left, bottom)});
    row.fields.push_back({Between(left, top, right, bottom), text});
    row.fields.push_back({Between(right, top, right + pad, bottom)});
}

} // namespace

Status ColumnTable::SetColumn(const Column& column)
{
    if (column.anchor == ColumnAnchor::Flexible && (column.zeroWidth || column.width <= 0))
        return Status::BadArgument;
    // Erasing before the size check lets a full table replace a column. Full is returned only when
    // no column had this id, so the table is then unchanged.
    std::erase_if(mColumns, [&](const Column& other) { return other.id == column.id; });
    if (mColumns.size() == kMaxColumns)
        return Status::Full;
    mColumns.insert(std::ranges::upper_bound(mColumns, column, StandsBefore), column);
    return Status::Ok;
}

RowLayout ColumnTable::BuildFields(const QRect& rect, const TextMetrics& metrics) const
{
    RowLayout layout{{rect, {}}};
    // This comes first, since it may widen the rectangle that the next two steps measure by.
    const PlacedRow placed = PlaceColumns(mColumns, layout.row.rect);
    AddColumnFields(layout.row, placed.columns, metrics.lineHeight);
    AddTextFields(layout.row, placed.columns, metrics);
    layout.isWide = placed.isWide;
    return layout;
}
