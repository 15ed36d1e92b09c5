/*
 * Holds a label as packed lines of fields, converts it from and to the fixed cells of a format,
 * and translates points into places on it. PlaceAt tells where a dropped field would go and CellAt
 * which field lies under a point; Insert, Move and Remove take such answers. They do not check
 * that a line or position exists, so it must come from the layout they are applied to.
 */
#include "entry/formats/LabelLayout.h"

#include <algorithm>

LabelLayout::LabelLayout(const RVAddressFormat& format)
{
    for (int line = 0; line < RVAddressFormat::kLines; ++line) {
        Line fields;
        for (int position = 0; position < RVAddressFormat::kPositions; ++position) {
            // Gaps close up here: fields at positions 0 and 2 end up at 0 and 1. Blank lines
            // vanish likewise.
            if (const auto field = format.GetLayoutCell(line, position))
                fields.push_back(*field);
        }
        if (!fields.empty())
            mLines.push_back(std::move(fields));
    }
}

void LabelLayout::StoreIn(RVAddressFormat& format) const
{
    // Only filled cells are written below, so old ones beyond them would otherwise survive.
    format.ClearLayout();
    for (int line = 0; line < std::ssize(mLines); ++line) {
        for (int position = 0; const eAddressFieldID field : mLines[line])
            format.SetLayoutCell(line, position++, field);
    }
}

bool LabelLayout::Insert(LayoutPlace place, eAddressFieldID field)
{
    if (place.isNewLine) {
        if (std::ssize(mLines) == RVAddressFormat::kLines)
            return false;
        // The line may equal the number of lines, which adds the new one at the bottom.
        mLines.insert(mLines.begin() + place.cell.line, Line{field});
        return true;
    }
    Line& line = mLines[place.cell.line];
    if (std::ssize(line) == RVAddressFormat::kPositions)
        return false;
    line.insert(line.begin() + place.cell.position, field);
    return true;
}

void LabelLayout::Remove(LayoutCell cell)
{
    Line& line = mLines[cell.line];
    line.erase(line.begin() + cell.position);
    if (line.empty())
        mLines.erase(mLines.begin() + cell.line);
}

bool LabelLayout::Move(LayoutCell from, LayoutPlace to)
{
    // Inserting before removing means that a failure changes nothing.
    if (!Insert(to, mLines[from.line][from.position]))
        return false;
    if (to.isNewLine && to.cell.line <= from.line)
        ++from.line;
    else if (!to.isNewLine && to.cell.line == from.line && to.cell.position <= from.position)
        ++from.position;
    Remove(from);
    return true;
}

std::optional<LayoutCell> CellAt(const LayoutRects& rects, QPoint point)
{
    const auto [cell, isNewLine] = PlaceAt(rects, point);
    // isNewLine is tested first, because the line may then lie past the last one.
    const bool isOnField =
        !isNewLine && cell.position < std::ssize(rects[cell.line]) && rects[cell.line][cell.position].contains(point);
    return isOnField ? std::optional(cell) : std::nullopt;
}

LayoutPlace PlaceAt(const LayoutRects& rects, QPoint point)
{
    const auto fields =
        std::ranges::find_if(rects, [&](const auto& line) { return point.y() <= line.front().bottom(); });
    const auto line = static_cast<int>(fields - rects.begin());
    if (fields == rects.end() || point.y() < fields->front().top())
        return {{line, 0}, true};

    // A point to the right of all fields gives the position after the last, so the field is
    // appended.
    const auto field = std::ranges::find_if(*fields, [&](const QRect& rect) { return point.x() <= rect.right(); });
    return {{line, static_cast<int>(field - fields->begin())}, false};
}

QString MarkedFieldName(eAddressFieldID field)
{
    const bool isWorkOnly = field == eAddressFieldID::Title || field == eAddressFieldID::Company;
    const bool hasSeveralLines = field == eAddressFieldID::Street;
    return RvdbAddressFieldName(field) + (isWorkOnly ? "*" : hasSeveralLines ? "**" : "");
}
