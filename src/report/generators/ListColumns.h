// The columns of a list report: which of the chosen ones fit the page, where they stand, and what they show.
#pragma once

#include "report/generators/AddressLines.h"
#include "rvdb/FieldKind.h"

#include <vector>

class MNEntry;

struct ReportColumn
{
    FieldKind field;
    QString heading;
    int width = 0;
    int left = 0;
};

class ListColumns
{
public:
    ListColumns() = default;
    /// A column that does not fit beside the earlier ones is left out.
    ListColumns(const FieldOrder& fields, int charWidth, int textWidth);

    /// Spreads the columns over the text of a page.
    void setColumnPositions(int leftMargin, int textWidth);

    const std::vector<ReportColumn>& All() const { return mColumns; }

    /// The lines of one cell, none of them empty.
    QStringList CellLines(FieldKind field, const MNEntry& entry, ReportType report) const;

private:
    void addColumn(FieldKind field, const FieldOrder& fields, int charWidth, int textWidth);

    std::vector<ReportColumn> mColumns;
    ListedParts mParts;
    int mUsedWidth = 0;
};
