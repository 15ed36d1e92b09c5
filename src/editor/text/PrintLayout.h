// Breaks a note into lines for a printer, by the same rules as the notes editor but with the printer's widths.
#pragma once

#include "editor/text/LineBreaker.h"

#include <QString>

#include <vector>

struct PrintLine
{
    int x = 0;    ///< The line's hanging indent, in device units.
    QString text; ///< Without its line end, but with its tabs and indent markers (`kIndentMarker`).
};

struct PrintLayout
{
    std::vector<PrintLine> lines;
    int tabWidth = 1; ///< In device units; never 0.
};

struct PrintDevice
{
    TextWidth width;
    int unitsPerInch = 0;
};

/// `tabWidth` is the note's own, in hundredths of an inch; `wrapWidth` is in device units.
PrintLayout LayoutForPrint(const PrintDevice& device, const QString& text, int tabWidth, int wrapWidth);
