#include "rvreport/layout/PanelGrid.h"

#include <algorithm>

namespace {

constexpr int kSmallestPanel = 200;
constexpr int kMostInLine = 1000;
constexpr int kRoundingSlack = 20; // forms are given to a thousandth of an inch or a tenth of a millimetre

} // namespace

PanelGrid PanelGrid::Of(const PageSetup& setup, QSize gap)
{
    PanelGrid grid;
    grid.sheet = setup.orientation == Orientation::Landscape ? setup.paperSize.transposed() : setup.paperSize;
    const QSize size = setup.pitch - gap;
    const QSize smaller = size.boundedTo(setup.pitch);
    const QSize larger = size.expandedTo(setup.pitch);
    const int longestSide = std::max(grid.sheet.width(), grid.sheet.height()) + kRoundingSlack;
    if (std::min(smaller.width(), smaller.height()) < kSmallestPanel ||
        std::max(larger.width(), larger.height()) > 2 * longestSide)
        return grid;

    const int across = std::clamp(setup.across, 0, kMostInLine);
    int down = std::clamp(setup.down, 0, kMostInLine);
    if (setup.continuous) {
        down = std::max(grid.sheet.height() / setup.pitch.height(), 1);
        grid.sheet.setHeight(down * setup.pitch.height());
    }
    grid.numbersPerSheet = across * down;

    // The columns of a turned form are measured from the right edge, which was the top of the sheet.
    QPoint origin(setup.gridOffsets.left(), setup.gridOffsets.top());
    if (setup.gridOffsets.right() > 0)
        origin.setX(grid.sheet.width() - setup.gridOffsets.right() - across * setup.pitch.width() + gap.width());

    const QRect paper = QRect(QPoint(), grid.sheet) + QMargins(1, 1, 1, 1) * kRoundingSlack;
    for (int index = 0; index < grid.numbersPerSheet; ++index) {
        const QPoint step(index % across * setup.pitch.width(), index / across * setup.pitch.height());
        if (const QRect rect(origin + step, size); paper.contains(rect))
            grid.panels.push_back({index + 1, rect});
    }
    return grid;
}
