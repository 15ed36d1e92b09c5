/*
 * Explains with pictures and text how to load paper for single-sided printing and for the first
 * and second pass of two-sided printing. The report library works out a picture for each pass from
 * the paper handling, the paper and the driver's landscape angle, and then derives the text from
 * that picture. The same handling, paper and angle go to the library again when the user wants the
 * instructions printed.
 */
#include "report/paper/PaperInstructions.h"

#include "report/Report.h"
#include "report/ReportLibrary.h"
#include "report/paper/PaperButton.h"
#include "res/Strings.h"
#include "res/ids/PaperTest.h"
#include "res/ids/Printing.h"

using namespace paper_instructions;

namespace {

int LandscapeAngleOf(PrintSettings& settings)
{
    // If the driver does not report its capabilities, the angle of a default PrinterCapabilities
    // stands in.
    return GetDriverCapabilities(settings).value_or(PrinterCapabilities()).landscapeAngle;
}

} // namespace

MNOrient6Dlg::MNOrient6Dlg(QWidget* parent, PageFormat paper, const PaperHandling& handling, int landscapeAngle)
    : MNDialog(Help::PaperInstructions, parent, Dlg::PaperInstructions)
{
    const auto explain = [&](PrintPass pass, int pictureId, int textId) {
        const PaperPicture picture = ReportExports().GETPAPERORIENTATION(handling, pass, paper, landscapeAngle);
        auto& sheet = Control<PaperHandlingSmartButton>(pictureId);
        sheet.ShowPaper(paper, picture);
        // The sheets are buttons just for the sake of their drawing; mouse events pass through
        // them, so a click does not press them.
        sheet.setAttribute(Qt::WA_TransparentForMouseEvents);

        QString text;
        ReportExports().GETPAPERHANDLINGINSTRUCTIONS(picture, paper, text);
        SetControlText(textId, text);
    };
    explain(PrintPass::SingleSided, SinglePicture, SingleText);
    explain(PrintPass::First, FirstPassPicture, FirstPassText);
    explain(PrintPass::Second, SecondPassPicture, SecondPassText);
    // This has to follow the calls above, since it replaces the text that the second pass has just
    // been given. The picture stays.
    if (handling.printsBothSides)
        SetControlText(SecondPassText, LoadString(Str::NoSecondPass));
}

bool MNOrient6Dlg::WantsPrint() const
{
    return Result() == Ctl::Ok && IsChecked(PrintThem);
}

void PrintPaperHandlingInstructions(PrintSettings& settings, const PaperHandling& handling, PageFormat paper)
{
    // Without a printer nothing is printed; the lookup is the one asked to show the error.
    if (const auto printer = MNReport::GetPrinterNames(settings, ShowErrors::Yes)) {
        ReportExports().REPORTPRINTPAPERHANDLINGINSTRUCTIONS(MakePrintJobBlock(*printer, settings), handling, paper,
                                                             LandscapeAngleOf(settings), LoadString(Str::ProductName));
    }
}

void ShowPaperHandlingInstructions(QWidget* parent, PrintSettings& settings, const PaperHandling& handling,
                                   PageFormat paper)
{
    MNOrient6Dlg dialog(parent, paper, handling, LandscapeAngleOf(settings));
    dialog.Execute();
    // The check box is read after the dialog has closed, so the dialog object must outlive
    // Execute.
    if (dialog.WantsPrint())
        PrintPaperHandlingInstructions(settings, handling, paper);
}
