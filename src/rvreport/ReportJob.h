// One print job, from formatting to preview and output.
#pragma once

#include "rvreport/layout/ListPages.h"
#include "rvreport/sheets/Document.h"
#include "rvreport/windows/ProgressWindow.h"

#include <optional>
#include <set>

class ReportJob
{
public:
    ReportJob(const PrintJobBlock& block, const ReportPageData& data);

    ProgressWindow& Progress() { return mProgress; }
    /// Whether the user cancelled the formatting or left the preview without printing.
    bool WasAbandoned() const { return mLeftPreview || mProgress.WasCancelled(); }

    void LeavePanelEmpty(int panel) { mEmptyPanels.insert(panel); }
    JobResult FormatBook(const FormatBlock& block);
    JobResult FormatPanels(const FormatBlock& block, const PageSetup& setup);
    ListPages& List();

    void Arrange();
    JobResult PreviewOrPrint(QWidget* parent);

private:
    JobResult Format(const FormatBlock& block, ReportFormatter& formatter);

    PrintJobBlock mBlock;
    const ReportPageData& mData;
    Document mDocument;
    ProgressWindow mProgress;
    std::set<int> mEmptyPanels;
    std::optional<ListPages> mList;
    bool mFeedsAsItIs = false;
    bool mLeftPreview = false;
};

/// Asks where to save the PDF; false when the user cancels.
bool AskForOutputFile(QWidget* parent, TitleBlock& title);
