// How the rows of a view look: its fonts, and the choices that the row painters follow.
#pragma once

#include "views/rows/Columns.h"

#include <QFont>

#include <algorithm>

struct ScreenFont;

struct RowStyle
{
    /// Derives the other fonts and the metrics from the user's list font.
    void SetFont(const ScreenFont& choice);

    /// What column widths are counted in.
    int Unit() const { return std::max(bodyMetrics.charWidth, headingMetrics.charWidth); }

    QFont body;
    QFont plain; ///< for running text, even when the body font is bold
    QFont italic;
    QFont heading;
    TextMetrics bodyMetrics;
    TextMetrics headingMetrics;

    bool byName = false; ///< an address is headed by its person, not by its company
    bool showAddresses = false;
    bool flagsAfterType = false;
};
