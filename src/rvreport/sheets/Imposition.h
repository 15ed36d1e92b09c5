// How pages are arranged on sheets, and in which order the sheets go through the printer.
#pragma once

#include "rvreport/ReportRecords.h"

#include <QLine>

#include <vector>

/// A block of equal pages in the middle of a sheet.
struct Imposition
{
    QSize sheet;
    QSize page;
    int columns = 1;
    int rows = 1;
    int bindingMargin = 0; ///< room for the holes of a ring binder

    static Imposition Of(PageFormat format);
    static Imposition WholeSheet(QSize sheet) { return {sheet, sheet}; }

    Imposition Turned() const { return {sheet.transposed(), page.transposed(), rows, columns, bindingMargin}; }
    int PagesPerSide() const { return columns * rows; }
    /// Positions are counted row by row on the front. On the back each lies behind its front.
    QRect PageRect(int position, bool back = false) const;
    /// Short lines in the waste round the block that show where to cut.
    std::vector<QLine> CutMarks() const;
};

struct PlacedPage
{
    int page;
    QPoint origin;
};

using SheetSide = std::vector<PlacedPage>;

/// Double-sided, the sides come in pairs, front and back, and every even page backs the page before it.
std::vector<SheetSide> Impose(const Imposition& imposition, int pageCount, bool doubleSided);

/// The sides that one pass through the printer prints, in the order of printing.
struct PassPlan
{
    std::vector<int> sides;
    bool backsUpsideDown = false;
};

/// One pass, or two with the stack reloaded in between, so that the finished stack is in order.
std::vector<PassPlan> PlanPasses(int sideCount, bool doubleSided, const PaperHandling& handling);
