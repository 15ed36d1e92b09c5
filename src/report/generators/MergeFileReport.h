// The data file of a mail merge with a word processor: "address.dat" beside the database, one line for each entry.
// Its job has no pages, and only shows the progress.
#pragma once

#include "report/Report.h"

class QSaveFile;

class MergeFileReport final : public MNReport
{
public:
    explicit MergeFileReport(const ReportRun& run) : MNReport(run) {}

    /// Done only when the whole file was written; otherwise an earlier file is left as it was.
    JobResult GenerateReport() override;

private:
    bool FormatPanelData(FormatArgs*, FormatArgs*, FormatArgs*) override { return true; }
    bool TellMacrosThePaths() const;
    bool WriteEntries(QSaveFile& file);
};
