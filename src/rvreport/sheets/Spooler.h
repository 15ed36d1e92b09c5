// Sends sheets to a file or a printer, and tells the user when that fails.
#pragma once

#include "rvreport/ReportRecords.h"

#include <functional>
#include <vector>

class QFileDevice;
class QPainter;
class Document;
class ProgressWindow;

class Spooler
{
public:
    /// Draws one side of a sheet, in thousandths of an inch.
    using SidePainter = std::function<void(QPainter&)>;

    Spooler(const PrintJobBlock& block, ProgressWindow& progress);

    /// Prints in the order, and in as many passes, as the printer's paper handling calls for.
    /// A sheet that is wider than high is turned to feed upright, unless it `feedsAsItIs`.
    JobResult Print(const Document& document, int copies, bool feedsAsItIs);
    /// Prints the sides just as they are given.
    JobResult PrintSides(QSize sheet, const std::vector<SidePainter>& sides, bool duplex = false);

private:
    JobResult WriteFile(QSize sheet, const std::vector<SidePainter>& sides);
    JobResult Submit(QSize sheet, const std::vector<SidePainter>& sides, bool duplex);
    JobResult WritePdf(QFileDevice& file, QSize sheet, const std::vector<SidePainter>& sides);
    bool UsesPaper() const;

    const PrintJobBlock& mBlock;
    ProgressWindow& mProgress;
};
