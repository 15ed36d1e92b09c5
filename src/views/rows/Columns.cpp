#include "views/rows/Columns.h"

#include <algorithm>

namespace {

// All right and bottom edges in this file lie just outside what they bound.

QRect Between(int left, int top, int right, int bottom)
{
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
    int left = RightOf(row) - kRowMargin - column.offset;
    if (column.anchor == ColumnAnchor::Left) {
        const bool isFlush = column.background.isValid() && column.offset == 0;
        left = row.x() + (isFlush ? 0 : kRowMargin + column.offset);
    }
    if (Stretches(column))
        return {&column, left, RightOf(row) - kRowMargin};
    return {&column, left, column.zeroWidth ? left : left + column.width};
}

// The gap between flexible columns that spreads them evenly, or the smallest one allowed.
int FlexibleGap(const std::vector<PlacedColumn>& placed, const QRect& row)
{
    int freeLeft = row.x();
    int freeRight = RightOf(row);
    int widths = 0;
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
    return std::max((freeRight - freeLeft - widths) / gaps, kColumnGap);
}

// Places the flexible columns, pushing the right-anchored ones and the row's edge out as far as that takes.
void Spread(std::vector<PlacedColumn>& placed, QRect& row)
{
    const int gap = FlexibleGap(placed, row);
    int reached = row.x();
    std::optional<int> push;
    for (auto& [column, left, right] : placed) {
        if (column->anchor == ColumnAnchor::Flexible) {
            left = reached + gap;
            right = left + column->width;
        } else if (column->anchor == ColumnAnchor::Right) {
            if (!push)
                push = std::max(reached + kColumnGap - left, 0);
            left += *push;
            right += *push;
        }
        reached = std::max(reached, right);
    }
    row.setWidth(row.width() + push.value_or(std::max(reached + kRowMargin - RightOf(row), 0)));
}

std::vector<PlacedColumn> PlaceColumns(const std::vector<Column>& columns, QRect& row)
{
    const bool isStretched = std::ranges::any_of(columns, Stretches);
    std::vector<PlacedColumn> placed;
    for (const Column& column : columns) {
        if (column.anchor != ColumnAnchor::Flexible)
            placed.push_back(PlaceAnchored(column, row));
        else if (!isStretched)
            placed.push_back({&column});
    }
    if (!isStretched)
        Spread(placed, row);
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
    std::erase_if(mColumns, [&](const Column& other) { return other.id == column.id; });
    if (mColumns.size() == kMaxColumns)
        return Status::Full;
    mColumns.insert(std::ranges::upper_bound(mColumns, column, StandsBefore), column);
    return Status::Ok;
}

MNEntryLoc ColumnTable::BuildFields(const QRect& rect, const TextMetrics& metrics) const
{
    MNEntryLoc row{rect, {}};
    const std::vector<PlacedColumn> placed = PlaceColumns(mColumns, row.rect);
    AddColumnFields(row, placed, metrics.lineHeight);
    AddTextFields(row, placed, metrics);
    return row;
}
