// The columns of a list pane, and how they divide a row into fields.
#pragma once

#include "rvos/Status.h"
#include "views/rows/Locators.h"

#include <QColor>
#include <QRect>

#include <vector>

inline constexpr int kRowInset = 2;  ///< above and below the text of a row
inline constexpr int kRowMargin = 2; ///< left and right of it
inline constexpr int kColumnGap = 16;

/// In the order in which columns stand. The flexible ones share the room that the others leave.
enum class ColumnAnchor { Left, Flexible, Right };

struct Column
{
    static constexpr int kStretch = -1;

    ColumnId id;
    ColumnAnchor anchor = ColumnAnchor::Left;
    int offset = 0; ///< from the margin at the anchored edge to the column's left side
    int width = kStretch;
    bool fullHeight = false; ///< else one line
    bool zeroWidth = false;  ///< makes a stacked field
    QColor background = {};  ///< not set: the window's
    QColor textColor = {};
};

struct TextMetrics
{
    int lineHeight = 1;
    int charWidth = 1; ///< on average
    int leading = 0;   ///< between lines, beyond the line height
    int maxCharWidth = 1;
};

struct RowLayout
{
    MNEntryLoc row;
    bool isWide = false; ///< the columns do not fit in the rectangle, and the row may be wider than that
};

class ColumnTable
{
public:
    static constexpr std::size_t kMaxColumns = 20;

    /// Takes the place of a column of the same id. BadArgument for a flexible column without a width; Full.
    Status SetColumn(const Column& column);
    void ClearColumns() { mColumns.clear(); }
    const std::vector<Column>& Columns() const { return mColumns; }

    /// A row in `rect`, or a wider one if the columns do not fit there.
    RowLayout BuildFields(const QRect& rect, const TextMetrics& metrics) const;

private:
    std::vector<Column> mColumns; ///< left to right
};
