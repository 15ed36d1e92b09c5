/*
 * Leads the user through the paper-handling test and turns the answers into a PaperHandling
 * record. Run asks about the printer and paper, prints and asks about the first pass, does the
 * same for the second unless the feed is continuous, and then saves the record and shows the
 * resulting instructions. A cancelled step ends the run before anything is saved. The printer
 * settings and answers sit in one shared PaperWizard, which the printer setup functions use as
 * well.
 */
#include "report/paper/PaperWizard.h"

#include "report/Report.h"
#include "report/ReportLibrary.h"
#include "report/paper/PaperInstructions.h"
#include "report/paper/PaperWizardSteps.h"
#include "report/printer/PaperHandlingSettings.h"
#include "report/printer/PrintDialog.h"
#include "res/ids/PaperTest.h"
#include "res/ids/Printing.h"

#include <algorithm>

using namespace paper_test;

namespace {

bool IsOneOf(int answer, std::initializer_list<int> buttons)
{
    return std::ranges::find(buttons, answer) != buttons.end();
}

/// There is one for the life of the program: a run keeps the printer, and the answers that it does not ask for again.
class PaperWizard
{
public:
    static PaperWizard& Instance()
    {
        // Built on first use and kept, so the printer chosen in PaperTestPrinterSetup is the one
        // that Run prints to.
        static PaperWizard wizard;
        return wizard;
    }

    PrintSettings& Settings() { return mSettings; }
    bool Run(QWidget* parent);

private:
    // Each is false when the user cancels.
    bool AskAboutPrinter(QWidget* parent);
    bool RunFirstPass(QWidget* parent, const PrintJobBlock& job);
    bool RunSecondPass(QWidget* parent, const PrintJobBlock& job);

    PrintSettings mSettings;
    // MNOrient1aDlg holds a reference to this and changes it when a paper is picked.
    PageFormat mPaper = PageFormat::Letter;
    bool mIsContinuous = false;
    PaperHandling mAnswers;
};

bool PaperWizard::Run(QWidget* parent)
{
    // A failure here does not end the run: the first step has a setup button where the user can
    // still choose a printer. That is why the printer is looked up again after the questions.
    PreparePaperTestPrinter();
    const auto printer = AskAboutPrinter(parent) ? MNReport::GetPrinterNames(mSettings, ShowErrors::Yes) : std::nullopt;
    if (!printer)
        return false;

    const PrintJobBlock job = MakePrintJobBlock(*printer, mSettings);
    // Continuous paper has no second pass, so the second-pass answers keep the values they had
    // before.
    if (!RunFirstPass(parent, job) || (!mIsContinuous && !RunSecondPass(parent, job)))
        return false;

    WritePaperHandling(*printer, mAnswers);
    ShowPaperHandlingInstructions(parent, mSettings, mAnswers, mPaper);
    return true;
}

bool PaperWizard::AskAboutPrinter(QWidget* parent)
{
    const int feed = MNOrient1Dlg(parent).Execute();
    // A cancel in the first dialog keeps the second from opening.
    if (feed == Ctl::Cancel || MNOrient1aDlg(parent, mPaper).Execute() == Ctl::Cancel)
        return false;
    mIsContinuous = feed == ContinuousFeed;

    const auto capabilities = GetDriverCapabilities(mSettings);
    // When the capabilities are unknown, the user is asked. The question is skipped for continuous
    // feed and for a driver that reports no duplex, and the answer is then OneSide.
    const bool mayPrintBothSides = !mIsContinuous && (!capabilities || capabilities->duplex);
    const int sides = mayPrintBothSides ? MNOrient1bDlg(parent).Execute() : OneSide;
    mAnswers.printsBothSides = sides == BothSides;
    return sides != Ctl::Cancel;
}

bool PaperWizard::RunFirstPass(QWidget* parent, const PrintJobBlock& job)
{
    ReportExports().GENERATETESTPASS(job, 1);
    const int top =
        mPaper == PageFormat::PlainPaper ? MNOrient2aDlg(parent).Execute() : MNOrient2bDlg(parent, mPaper).Execute();
    if (top == Ctl::Cancel)
        return false;
    // Each button id stands for three facts at once, and each list picks out one of them. FrontUp1
    // is in all three lists, so all three answers become true; BackDown2 is in none, so all three
    // become false.
    mAnswers.firstSheetOnTop = IsOneOf(top, {FrontUp1, FrontDown1, BackUp1, BackDown1});
    mAnswers.printsOnFront = IsOneOf(top, {FrontUp1, FrontDown1, FrontUp2, FrontDown2});
    mAnswers.printsUpright = IsOneOf(top, {FrontUp1, FrontUp2, BackUp1, BackUp2});
    return true;
}

bool PaperWizard::RunSecondPass(QWidget* parent, const PrintJobBlock& job)
{
    if (MNOrient3Dlg(parent).Execute() == Ctl::Cancel)
        return false;
    // Printed once the user has confirmed the reload, because this pass goes onto the sheets of
    // the first.
    ReportExports().GENERATETESTPASS(job, 2);
    const int top = MNOrient4Dlg(parent).Execute();
    if (top == Ctl::Cancel)
        return false;

    // When the second pass landed on the other side, the stack is being looked at from behind.
    mAnswers.secondSheetOnTop =
        IsOneOf(top, {Sheet1Alone, Sheet2With1, Sheet2With1Inverted, Sheet2With2, Sheet2With2Inverted});
    // Sheet2With1Inverted, for example, gives second sheet on top, same side reprinted and upside
    // down. Sheet1Alone gives second sheet on top but not the same side, which leads to one more
    // question below.
    mAnswers.reprintsSameSide = !IsOneOf(top, {Sheet1Alone, Sheet2Alone});
    if (mAnswers.reprintsSameSide) {
        mAnswers.secondPassUpsideDown =
            IsOneOf(top, {Sheet1With1Inverted, Sheet1With2Inverted, Sheet2With1Inverted, Sheet2With2Inverted});
        return true;
    }

    // With the passes on opposite sides, the last answer could not tell which way up the second
    // one is, so the user is asked about the other side.
    const int turned = MNOrient5Dlg(parent).Execute();
    if (turned == Ctl::Cancel)
        return false;
    mAnswers.secondPassUpsideDown = IsOneOf(turned, {Turned1Inverted, Turned2Inverted});
    return true;
}

} // namespace

bool RunPaperHandlingTest(QWidget* parent)
{
    const ReportLibraryUse library;
    // The library has to stay in use for the whole run, since the steps print and draw through it.
    // If it cannot be loaded, the wizard is not started.
    return library && PaperWizard::Instance().Run(parent);
}

bool PaperTestPrinterSetup(QWidget* parent)
{
    return MNPrintDialog(Help::PrintSetup, parent, PaperWizard::Instance().Settings(), ShowErrors::Yes).Execute() ==
           Ctl::Ok;
}

bool PreparePaperTestPrinter()
{
    PrintSettings& settings = PaperWizard::Instance().Settings();
    // A remembered printer that can no longer be found clears all the settings, not just the
    // printer, before the lookup below.
    if (settings.printer && !PrinterBackend::Current().FindPrinter(settings.printer->device))
        settings = {};
    return MNReport::GetPrinterNames(settings, ShowErrors::Yes).has_value();
}
