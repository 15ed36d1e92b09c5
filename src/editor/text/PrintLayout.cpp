/*
 * Lays a note out for printing by running the editor's line breaker with the printer's widths,
 * measuring rows as a whole, and copying out each row with its rounded indent.
 */
#include "editor/text/PrintLayout.h"

#include "editor/text/Inches.h"
#include "editor/text/WrappedText.h"

#include <algorithm>
#include <cmath>
#include <utility>

PrintLayout LayoutForPrint(const PrintDevice& device, const QString& text, int tabWidth, int wrapWidth)
{
    PrintLayout layout;
    // On a very coarse device the division could give 0.
    layout.tabWidth = std::max(HundredthsToUnits(EffectiveTabWidth(tabWidth), device.unitsPerInch), 1);

    LineBreaker breaker(device.width, LineBreaker::Measure::WholeRows);
    breaker.SetWidths(layout.tabWidth, wrapWidth);
    const WrappedText wrapped(std::move(breaker), text);
    for (int row = 0; row < wrapped.RowCount(); ++row)
        layout.lines.push_back(
            {int(std::lround(wrapped.Row(row).indent)), wrapped.Slice(wrapped.Content(row)).toString()});
    return layout;
}
