/*
 * Computes where pages lie on a sheet, where to cut, and in which order the sides are printed.
 * Impose deals the pages out to sides with the positions from PageRect. PlanPasses works on side
 * numbers alone and relies on the way Impose numbers them: double-sided, even sides are fronts and
 * the next odd side is the back.
 */
#include "rvreport/sheets/Imposition.h"

#include <algorithm>
#include <array>

namespace {

constexpr QSize kLetterSideways{11000, 8500};
constexpr QSize kHalfPage{5500, 8500};
constexpr QSize kA4Sheet{8268, 11693};

constexpr int kMarkLength = 250;
constexpr int kMarkClearance = 40;

// Every `step`-th side from `first` on, or the same backwards.
std::vector<int> Sides(int first, int step, int count, bool forwards)
{
    std::vector<int> sides;
    for (int side = first; side < count; side += step)
        sides.push_back(side);
    if (!forwards)
        std::ranges::reverse(sides);
    return sides;
}

} // namespace

Imposition Imposition::Of(PageFormat format)
{
    // The caller may cast any number to the format, so an unknown value has to end in the letter
    // sheet below.
    switch (format) {
    case PageFormat::Half:
        return {kLetterSideways, kHalfPage, 2, 1, 560};
    case PageFormat::Personal:
        return {kLetterSheet, {3750, 6750}, 2, 1, 440};
    case PageFormat::Pocket:
        return {kLetterSheet, {2750, 5000}, 2, 2, 380};
    case PageFormat::Slim:
        return {kLetterSideways, {3500, 6500}, 3, 1, 440};
    case PageFormat::Card:
        return {kLetterSheet, {3000, 5000}, 2, 2, 380};
    case PageFormat::HalfContinuous:
        return {kHalfPage, kHalfPage, 1, 1, 560};
    case PageFormat::A4:
        return {kA4Sheet, kA4Sheet, 1, 1, 800};
    case PageFormat::Letter:
    case PageFormat::PlainPaper:
        break;
    }
    return {kLetterSheet, kLetterSheet, 1, 1, 800};
}

QRect Imposition::PageRect(int position, bool back) const
{
    // Turning the sheet over swaps left and right, so the back counts columns from the other end:
    // of three, position 0 goes to column 2.
    const int column = back ? columns - 1 - position % columns : position % columns;
    const int left = (sheet.width() - columns * page.width()) / 2;
    const int top = (sheet.height() - rows * page.height()) / 2;
    return {QPoint(left + column * page.width(), top + position / columns * page.height()), page};
}

std::vector<QLine> Imposition::CutMarks() const
{
    // Where the block reaches the edge of the sheet, the mark lies just inside it.
    const auto marksBeside = [](int start, int end, int sheetLength) {
        // Slim pages start 1000 from the top of a sheet 8500 high, which gives marks from 710 to
        // 960 and, mirrored, from 7540 to 7790. At the sides the block starts at 250, so the mark
        // runs from 210 to the paper's edge at 0.
        const int inner = start >= kMarkLength ? start - kMarkClearance : kMarkLength + kMarkClearance;
        const int outer = std::max(inner - kMarkLength, 0);
        const int mirror = start >= kMarkLength ? start + end : sheetLength;
        return std::array{std::pair(outer, inner), std::pair(mirror - inner, mirror - outer)};
    };
    const QPoint start = PageRect(0).topLeft();
    const QPoint end = start + QPoint(columns * page.width(), rows * page.height());

    std::vector<QLine> marks;
    for (int x = start.x(); x <= end.x(); x += page.width()) {
        for (const auto& [from, to] : marksBeside(start.y(), end.y(), sheet.height())) {
            // A border on the edge of the sheet needs no cut, so a page that fills its sheet gets
            // no marks.
            if (x > 0 && x < sheet.width())
                marks.emplace_back(x, from, x, to);
        }
    }
    for (int y = start.y(); y <= end.y(); y += page.height()) {
        for (const auto& [from, to] : marksBeside(start.x(), end.x(), sheet.width())) {
            if (y > 0 && y < sheet.height())
                marks.emplace_back(from, y, to, y);
        }
    }
    return marks;
}

std::vector<SheetSide> Impose(const Imposition& imposition, int pageCount, bool doubleSided)
{
    const int sidesPerSheet = doubleSided ? 2 : 1;
    const int pagesPerSheet = imposition.PagesPerSide() * sidesPerSheet;
    const int sheetCount = (pageCount + pagesPerSheet - 1) / pagesPerSheet;

    // Sides are made for whole sheets, so a double-sided job with an odd page count ends in an
    // empty back and the number of sides stays even.
    std::vector<SheetSide> sides(sheetCount * sidesPerSheet);
    for (int page = 0; page < pageCount; ++page) {
        const int face = page % sidesPerSheet;
        // Front and back share a position. With two pages to a side, page 5 falls on the second
        // sheet, position 0, back, which is side 3.
        const int position = page % pagesPerSheet / sidesPerSheet;
        sides[page / pagesPerSheet * sidesPerSheet + face].push_back(
            {page, imposition.PageRect(position, face == 1).topLeft()});
    }
    return sides;
}

std::vector<PassPlan> PlanPasses(int sideCount, bool doubleSided, const PaperHandling& handling)
{
    if (!doubleSided)
        return {{Sides(0, 1, sideCount, handling.firstSheetOnTop)}};

    if (handling.printsBothSides) {
        PassPlan pass;
        // The front comes first even when the sheets run backwards: four sides then print as 2, 3,
        // 0, 1.
        for (const int front : Sides(0, 2, sideCount, handling.firstSheetOnTop))
            pass.sides.insert(pass.sides.end(), {front, front + 1});
        return {pass};
    }

    // The stack is read from the front, so the backs go in the opposite order to a single-sided job. The test showed
    // whether reloading reverses the order; turning the stack over reverses it once more.
    const bool backsForwards = !handling.firstSheetOnTop;
    const bool testReversed = handling.firstSheetOnTop == handling.secondSheetOnTop;
    const bool reloadReverses = testReversed != handling.reprintsSameSide;
    // With six sides and the first sheet on top, the backs print as 5, 3, 1. The fronts before
    // them go 0, 2, 4 if reloading reverses the stack, else 4, 2, 0.
    return {{Sides(0, 2, sideCount, backsForwards != reloadReverses)},
            {Sides(1, 2, sideCount, backsForwards), handling.secondPassUpsideDown}};
}
