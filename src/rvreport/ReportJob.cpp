/*
 * Carries one job from its formatted items to preview, printer or PDF. A FORMAT call picks a
 * formatter that fills mDocument through the program's callback, or the program fills it page by
 * page through List(). Arrange then orders the sides, and PreviewOrPrint shows or spools them. The
 * progress window lives as long as the job, and its cancelled state decides the result of
 * formatting.
 */
#include "rvreport/ReportJob.h"

#include "res/Strings.h"
#include "res/ids/Printing.h"
#include "rvos/Errors.h"
#include "rvreport/layout/BookFormatter.h"
#include "rvreport/layout/PanelFormatter.h"
#include "rvreport/sheets/Spooler.h"
#include "rvreport/windows/PreviewWindow.h"

#include <QFileDialog>
#include <QStandardPaths>

// The block is copied, so the job can change it freely, but `data` is only referred to and must
// outlive the job.
ReportJob::ReportJob(const PrintJobBlock& block, const ReportPageData& data)
    : mBlock(block), mData(data), mDocument(data.options->font), mProgress(block.mainWindow, block.title.title)
{
}

JobResult ReportJob::FormatBook(const FormatBlock& block)
{
    BookFormatter formatter(mDocument, mData);
    if (formatter.HasRoom())
        return Format(block, formatter);
    RVErrorRecord::ShowMessage(Str::NoRoomOnPage);
    return JobResult::BackToOptions;
}

JobResult ReportJob::FormatPanels(const FormatBlock& block, const PageSetup& setup)
{
    // Which way an envelope feeds is the printer's business, and a continuous form cannot be turned at all.
    mFeedsAsItIs = mData.type == ReportType::Envelopes || setup.continuous;
    // A partly used sheet lies on top in the tray, so it is printed first however the printer stacks its output.
    if (!mEmptyPanels.empty())
        mBlock.paperHandling.firstSheetOnTop = true;
    PanelFormatter formatter(mDocument, mData, setup, mEmptyPanels);
    if (formatter.HasRoom())
        return Format(block, formatter);
    RVErrorRecord::ShowMessage(Str::FormOffTheSheet);
    return JobResult::BackToOptions;
}

JobResult ReportJob::Format(const FormatBlock& block, ReportFormatter& formatter)
{
    FormatArgs args{block.report, &formatter};
    // The callback hands its items to FORMATITEM, which passes them through `args` to this
    // formatter. `args` lives on this stack frame, so the program must not keep it.
    const bool complete = block.callback(&args, nullptr, nullptr);
    // Runs even after a failed or cancelled callback.
    formatter.Finish();
    // Tested first, so a cancelled job counts as Stopped whatever the callback returned.
    if (mProgress.WasCancelled())
        return JobResult::Stopped;
    return complete ? JobResult::Done : JobResult::Failed;
}

ListPages& ReportJob::List()
{
    // Built on first use, so book and panel jobs never create list pages.
    if (!mList)
        mList.emplace(mDocument, mData);
    return *mList;
}

void ReportJob::Arrange()
{
    const bool hasPanels = mData.type == ReportType::Labels || mData.type == ReportType::Envelopes ||
                           mData.type == ReportType::RotaryCards;
    // Panel sheets are arranged as single-sided even when the block asks for both sides.
    mDocument.Arrange(mBlock.doubleSided && !hasPanels);
}

JobResult ReportJob::PreviewOrPrint(QWidget* parent)
{
    mProgress.Pause();
    if (mDocument.SideCount() == 0) {
        RVErrorRecord::ShowMessage(Str::NothingToPrint, Box::Information);
        // With a preview the user can go back and change the options; without one the job just
        // ends.
        return mData.preview ? JobResult::BackToOptions : JobResult::Stopped;
    }
    if (mData.preview) {
        // The file is asked for only once the preview was accepted. Cancelling either dialog
        // counts as leaving the preview, which WasAbandoned reports later.
        mLeftPreview = PreviewWindow(parent, mDocument).exec() != QDialog::Accepted ||
                       (mBlock.printToFile && !AskForOutputFile(parent, mBlock.title));
        if (mLeftPreview)
            return JobResult::BackToOptions;
    }
    return Spooler(mBlock, mProgress).Print(mDocument, mData.options->printerCopies, mFeedsAsItIs);
}

bool AskForOutputFile(QWidget* parent, TitleBlock& title)
{
    QFileDialog dialog(parent, LoadString(Str::PrintToFileCaption),
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                       LoadString(Str::PdfFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    dialog.selectFile(title.title + ".pdf");
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Written only after acceptance, so a cancelled dialog leaves the title block as it was.
    title.outputFile = dialog.selectedFiles().constFirst();
    return true;
}
