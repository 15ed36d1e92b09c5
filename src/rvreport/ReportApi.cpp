/*
 * Forwards the exported calls to the single open ReportJob, or to the functions that draw paper
 * pictures and instruction sheets. STARTVIEWPASS creates the job in gJob and STOPVIEWPASS destroys
 * it; in between, some calls take the job as an argument and others reach it through gJob without
 * a check, so those are valid only while a job is open. The picture calls share gPicturePainter
 * instead, which is set only between PRSTARTPREVIEW and PRENDPREVIEW.
 */
#include "rvreport/ReportApi.h"

#include "rvreport/ReportJob.h"
#include "rvreport/sheets/Spooler.h"
#include "rvreport/windows/PaperPictures.h"

#include <QPainter>

#include <memory>
#include <utility>

namespace {

const PageSetup kDefaultSetup;
// The program reaches this through RVSHAREDDATA; envelopes, labels and rotary cards are laid out
// with whatever it holds when their FORMAT call runs.
PageSetup gCurrentSetup;

std::unique_ptr<ReportJob> gJob;
// Kept apart from the job because it is asked for after STOPVIEWPASS has destroyed it.
bool gLastJobAbandoned = false;
QPainter* gPicturePainter = nullptr;

// The sheets are drawn as letter sheets, and are fitted into the middle of the paper that the printer holds.
void PrintLetterSheets(const PrintJobBlock& block, const std::vector<Spooler::SidePainter>& sheets)
{
    const QSize paper = block.paperSize;
    const QSize fitted = kLetterSheet.scaled(paper, Qt::KeepAspectRatio);
    // One of the two sides is 0 or nearly so. If the paper is 1000 wide and the fitted sheet 800,
    // the waste of 200 moves the drawing 100 to the right.
    const QSize waste = paper - fitted;
    const double scale = double(fitted.width()) / kLetterSheet.width();

    std::vector<Spooler::SidePainter> sides;
    sides.reserve(sheets.size());
    for (const Spooler::SidePainter& sheet : sheets) {
        // The painters refer to this function's locals and to the caller's sheets, so they must
        // not be kept after it returns.
        sides.emplace_back([&](QPainter& painter) {
            // Moved before scaling, so that the offset counts in units of the paper and not of the
            // letter sheet.
            painter.translate(waste.width() / 2.0, waste.height() / 2.0);
            painter.scale(scale, scale);
            sheet(painter);
        });
    }
    ProgressWindow progress(block.mainWindow, block.title.title);
    Spooler(block, progress).PrintSides(paper, sides);
}

} // namespace

ReportSharedData RVSHAREDDATA{&kDefaultSetup, &gCurrentSetup};

bool GETPRINTTOFILE(QWidget* parent, bool printToFile, TitleBlock& title)
{
    return !printToFile || AskForOutputFile(parent, title);
}

ReportJob* STARTVIEWPASS(const PrintJobBlock& block, const ReportPageData& data)
{
    // A second job is refused while one is open. The options are tested here because the ReportJob
    // constructor dereferences them.
    if (gJob || !block.backend || !data.options)
        return nullptr;
    // The job keeps a reference to `data`, which must therefore live until STOPVIEWPASS.
    gJob = std::make_unique<ReportJob>(block, data);
    return gJob.get();
}

void REARRANGEPAGES(ReportJob* job)
{
    job->Arrange();
}

JobResult DOPRINTJOB(QWidget* parent, ReportJob* job)
{
    return job->PreviewOrPrint(parent);
}

void STOPVIEWPASS(ReportJob* job)
{
    // Read before the reset, which destroys the job and its answer.
    gLastJobAbandoned = job->WasAbandoned();
    gJob.reset();
}

void PRSETSTATUSMESSAGE(StrId format, int number)
{
    gJob->Progress().SetStatus(format, number);
}

bool PRFORMATABORTPROC()
{
    return gJob->Progress().Continue();
}

bool PRDIDUSERCANCEL()
{
    // Reading clears the answer, so a second call for the same job gives false.
    return std::exchange(gLastJobAbandoned, false);
}

JobResult FORMATADDRESSBOOK(const FormatBlock& block)
{
    return block.job->FormatBook(block);
}

JobResult FORMATENVELOPE(const FormatBlock& block)
{
    return block.job->FormatPanels(block, gCurrentSetup);
}

JobResult FORMATLABELROTARY(const FormatBlock& block)
{
    return block.job->FormatPanels(block, gCurrentSetup);
}

bool FORMATITEM(FormatArgs* args, const ReportItem& item)
{
    if (!args)
        return false;
    args->formatter->Add(item);
    return true;
}

void SETPAGEDATA(ReportJob* job, int panel)
{
    // Has an effect only before the FORMAT call, which hands the set of empty panels to its
    // formatter.
    job->LeavePanelEmpty(panel);
}

int GETPANELID(const FormatArgs* args)
{
    return args->formatter->PanelNumber();
}

void MAKEFORMX(ReportJob* job)
{
    // Called for its side effect: the first List() builds the list pages.
    job->List();
}

const PageSetup* GETPAGESETUP(ReportJob* job)
{
    return &job->List().Setup();
}

const LayoutContext* GETDCFROMVIEW(ReportJob* job)
{
    return &job->List();
}

const JobFont* GETFONT(ReportJob* job, FontIndex index)
{
    return &job->List().Font(index);
}

void PRSETFONT(const JobFont* font)
{
    gJob->List().MeasureWith(*font);
}

int WIDTHOFTEXT(QStringView text)
{
    return gJob->List().Width(text);
}

ReportPage* STARTAPAGE(ReportJob* job)
{
    return &job->List().StartPage();
}

void ADDBYTES(ReportJob* job, ReportPage* page, const PageRecord& record)
{
    job->List().Add(page, record);
}

void COMPLETEAPAGE(ReportJob* job, ReportPage*)
{
    // The page argument goes unused; the list pages complete the page they have open.
    job->List().CompletePage();
}

void GENERATETESTPASS(const PrintJobBlock& block, int pass)
{
    // The inner painter copies `pass` and `number`, since it runs after the outer call that
    // received the number has returned.
    const auto sheet = [pass](int number) { return [=](QPainter& painter) { DrawTestSheet(painter, pass, number); }; };
    PrintLetterSheets(block, {sheet(1), sheet(2)});
}

// The library turns sideways sheets itself, so the way the printer would turn them makes no difference.
PaperPicture GETPAPERORIENTATION(const PaperHandling& handling, PrintPass pass, PageFormat paper, int)
{
    return LoadingPicture(handling, pass, paper);
}

void GETPAPERHANDLINGINSTRUCTIONS(PaperPicture picture, PageFormat paper, QString& text)
{
    text = LoadingInstructions(picture, paper);
}

void REPORTPRINTPAPERHANDLINGINSTRUCTIONS(const PrintJobBlock& block, const PaperHandling& handling, PageFormat paper,
                                          int, const QString& title)
{
    PrintLetterSheets(block, {[&](QPainter& painter) {
                          DrawInstructionSheet(painter, handling, paper, title, block.printer.device);
                      }});
}

void PRSTARTPREVIEW(QPainter* painter)
{
    gPicturePainter = painter;
    // Saves the caller's painter state, which PRENDPREVIEW restores; each start needs its end.
    painter->save();
}

void DRAWPAPER(QSize sheet, PageFormat paper, PaperPicture picture)
{
    // The scale stays on the painter, so DRAWTESTPAGE draws in the same letter-sheet coordinates.
    // A second DRAWPAPER before PRENDPREVIEW would multiply the two scales.
    gPicturePainter->scale(double(sheet.width()) / kLetterSheet.width(),
                           double(sheet.height()) / kLetterSheet.height());
    DrawPaper(*gPicturePainter, paper, picture);
}

void DRAWTESTPAGE(int pass, int sheet)
{
    DrawTestPicture(*gPicturePainter, pass, sheet);
}

void PRENDPREVIEW()
{
    std::exchange(gPicturePainter, nullptr)->restore();
}

QString* COPYSTRINGS(std::initializer_list<QStringView> parts)
{
    // Owned here until the end, so nothing leaks if appending throws; release() then passes the
    // text to the caller.
    auto joined = std::make_unique<QString>();
    for (const QStringView part : parts)
        joined->append(part);
    return joined.release();
}

void RVFREE(QString* text)
{
    // Frees the text in the library that allocated it; null does nothing.
    delete text;
}
