// The lines of an address label while they are being arranged, and where on them a point lies.
#pragma once

#include "rvdb/labels/AddressFormat.h"

#include <QRect>

#include <optional>
#include <vector>

struct LayoutCell
{
    int line = 0;
    int position = 0;

    bool operator==(const LayoutCell&) const = default;
};

/// Where a field is put: before the cell, or alone on a new line above the cell's.
struct LayoutPlace
{
    LayoutCell cell;
    bool isNewLine = false;

    bool operator==(const LayoutPlace&) const = default;
};

/// No line is empty, and none has a gap.
class LabelLayout
{
public:
    using Line = std::vector<eAddressFieldID>;

    LabelLayout() = default;
    explicit LabelLayout(const RVAddressFormat& format);

    const std::vector<Line>& Lines() const { return mLines; }
    void StoreIn(RVAddressFormat& format) const;

    /// False, and no change, when the line is full or there is no room for another.
    bool Insert(LayoutPlace place, eAddressFieldID field);
    void Remove(LayoutCell cell);
    /// Needs the same room as Insert.
    bool Move(LayoutCell from, LayoutPlace to);

private:
    std::vector<Line> mLines;
};

/// The rectangles in which the fields are shown, line by line.
using LayoutRects = std::vector<std::vector<QRect>>;

std::optional<LayoutCell> CellAt(const LayoutRects& rects, QPoint point);
LayoutPlace PlaceAt(const LayoutRects& rects, QPoint point);

/// The factory name, with the stars that point to the designer's footnotes.
QString MarkedFieldName(eAddressFieldID field);
