// Where the labels or cards of a form lie on the sheet.
#pragma once

#include "rvreport/ReportRecords.h"

#include <QRect>

#include <vector>

struct Panel
{
    int number; ///< from 1, row by row over the whole form
    QRect rect;
};

struct PanelGrid
{
    /// Panels that would lie off the sheet are left out, so that nothing is printed where it would be lost.
    /// A continuous form repeats its row as often as it fits, on a sheet cut to a whole number of rows.
    static PanelGrid Of(const PageSetup& setup, QSize gap);

    QSize sheet;
    int numbersPerSheet = 0;
    std::vector<Panel> panels;
};
