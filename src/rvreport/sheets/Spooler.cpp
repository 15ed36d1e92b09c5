/*
 * Turns a document's sides into one PDF per pass, then either saves it at the path the user chose
 * or hands it to the printing backend. Print plans the passes and wraps each side in a painter
 * that turns it to suit the paper; PrintSides picks WriteFile or Submit, and both draw through
 * WritePdf. Stopped means the user cancelled and ends quietly, while a Failed job has been
 * reported in a message box before the caller hears of it. The progress window is paused before a
 * box or prompt opens.
 */
#include "rvreport/sheets/Spooler.h"

#include "platform/CursorScope.h"
#include "res/Strings.h"
#include "res/ids/Printing.h"
#include "rvos/Errors.h"
#include "rvreport/sheets/Document.h"
#include "rvreport/windows/ProgressWindow.h"
#include "rvreport/windows/ReloadPrompt.h"

#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>

namespace {

constexpr int kMostCopies = 999;

// Lays a sideways sheet on upright paper, its right edge at the top, and turns the paper upside down if asked.
QTransform OntoPaper(QSize sheet, bool sideways, bool upsideDown)
{
    // QTransform applies the call made last to a point first, so the sideways turn comes before
    // the upside-down one. On an 11000 by 8500 sheet a point (x, y) goes to (y, 11000 - x), which
    // brings the right edge, x = 11000, to y = 0.
    QTransform transform;
    const QSize paper = sideways ? sheet.transposed() : sheet;
    if (upsideDown)
        transform.translate(paper.width(), paper.height()).rotate(180);
    if (sideways)
        transform.translate(0, paper.height()).rotate(-90);
    return transform;
}

} // namespace

Spooler::Spooler(const PrintJobBlock& block, ProgressWindow& progress) : mBlock(block), mProgress(progress) {}

bool Spooler::UsesPaper() const
{
    if (mBlock.printToFile)
        return false;
    const auto capabilities = mBlock.backend->Capabilities(mBlock.printer);
    // A printer whose capabilities can't be had counts as one that uses paper.
    return !capabilities || !capabilities->writesFiles;
}

JobResult Spooler::Print(const Document& document, int copies, bool feedsAsItIs)
{
    // A file is read as it is, front and back in turn: like the output of an ideal two-sided printer.
    const bool usesPaper = UsesPaper();
    const PaperHandling handling = usesPaper ? mBlock.paperHandling : PaperHandling{.printsBothSides = true};
    const bool doubleSided = document.IsDoubleSided();
    const QSize sheet = document.SheetSize();
    const bool sideways = usesPaper && !feedsAsItIs && sheet.width() > sheet.height();

    // Copies are laid end to end as one run of sides: 2 copies of 4 sides make sides 0 to 7, and
    // side 5 is drawn as side 1. Odd numbers are taken for backs, which holds across copies as
    // long as a double-sided document has an even side count.
    const int sideCount = document.SideCount() * std::clamp(copies, 1, kMostCopies);
    const std::vector<PassPlan> passes = PlanPasses(sideCount, doubleSided, handling);
    for (const PassPlan& pass : passes) {
        if (&pass != &passes.front()) {
            mProgress.Pause();
            if (!AskToReload(mBlock.mainWindow, handling, sideways))
                return JobResult::Stopped;
        }
        std::vector<SidePainter> sides;
        for (const int side : pass.sides) {
            // Paper is turned on its long edge, which stands the back of a sideways sheet on its head.
            const bool upsideDown = doubleSided && side % 2 == 1 && pass.backsUpsideDown != sideways;
            sides.emplace_back([=, &document](QPainter& painter) {
                painter.setTransform(OntoPaper(sheet, sideways, upsideDown), true);
                document.PaintSide(painter, side % document.SideCount());
            });
        }
        const JobResult result =
            PrintSides(sideways ? sheet.transposed() : sheet, sides, doubleSided && handling.printsBothSides);
        if (result != JobResult::Done)
            return result;
    }
    return JobResult::Done;
}

JobResult Spooler::PrintSides(QSize sheet, const std::vector<SidePainter>& sides, bool duplex)
{
    return mBlock.printToFile ? WriteFile(sheet, sides) : Submit(sheet, sides, duplex);
}

JobResult Spooler::WriteFile(QSize sheet, const std::vector<SidePainter>& sides)
{
    // QSaveFile replaces the target on commit, so a stopped or failed job leaves an existing file
    // as it was.
    QSaveFile file(mBlock.title.outputFile);
    JobResult result = file.open(QIODevice::WriteOnly) ? WritePdf(file, sheet, sides) : JobResult::Failed;
    if (result == JobResult::Done && !file.commit())
        result = JobResult::Failed;
    mProgress.Pause();
    if (result == JobResult::Failed)
        RVErrorRecord::ShowText(FormatString(Str::PrintFileNotWritten, file.fileName(), file.errorString()));
    return result;
}

JobResult Spooler::Submit(QSize sheet, const std::vector<SidePainter>& sides, bool duplex)
{
    // The temporary file is removed when this function returns, so the backend must be done with
    // it by the end of its own Submit call.
    QTemporaryFile file(QDir::temp().filePath("rvab-print-XXXXXX.pdf"));
    const JobResult result = file.open() ? WritePdf(file, sheet, sides) : JobResult::Failed;
    mProgress.Pause();
    if (result == JobResult::Stopped)
        return result;

    PrintReceipt receipt{file.errorString(), {}};
    if (result == JobResult::Done) {
        const CursorScope hourglass;
        receipt = mBlock.backend->Submit(
            {mBlock.printer, mBlock.title.title, file.fileName(), sheet, mBlock.mode.bin, duplex});
    }
    if (!receipt.error.isEmpty()) {
        RVErrorRecord::ShowText(receipt.unanswered
                                    ? receipt.error
                                    : FormatString(Str::PrinterRefusedJob, mBlock.printer.device, receipt.error));
        return JobResult::Failed;
    }
    if (!receipt.savedAs.isEmpty())
        RVErrorRecord::ShowText(FormatString(Str::PagesSavedAs, receipt.savedAs), Box::Information);
    if (!receipt.notice.isEmpty())
        RVErrorRecord::ShowText(receipt.notice, Box::Information);
    return JobResult::Done;
}

JobResult Spooler::WritePdf(QFileDevice& file, QSize sheet, const std::vector<SidePainter>& sides)
{
    QPdfWriter writer(&file);
    writer.setTitle(mBlock.title.title);
    writer.setCreator(LoadString(Str::ProductName));
    writer.setResolution(kMilsPerInch);
    // ExactMatch keeps Qt from snapping to a standard size that is merely close, and Portrait
    // leaves the width and height of a wide sheet unswapped.
    const QPageSize size(QSizeF(sheet) / kMilsPerInch, QPageSize::Inch, {}, QPageSize::ExactMatch);
    writer.setPageLayout({size, QPageLayout::Portrait, {}});

    QPainter painter;
    if (!painter.begin(&writer))
        return JobResult::Failed;
    for (size_t side = 0; side < sides.size(); ++side) {
        mProgress.SetStatus(Str::PrintingSheet, int(side) + 1, int(sides.size()));
        if (!mProgress.Continue())
            return JobResult::Stopped;
        // Beginning to paint has opened the first page already.
        if (side > 0 && !writer.newPage())
            return JobResult::Failed;
        painter.save();
        sides[side](painter);
        painter.restore();
    }
    // Ending the painter writes the rest of the PDF, so it comes before the error check. The flush
    // matters to Submit, which passes the file on by name while it is still open here.
    const bool written = painter.end() && file.error() == QFileDevice::NoError && file.flush();
    return written ? JobResult::Done : JobResult::Failed;
}
