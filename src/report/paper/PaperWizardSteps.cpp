/*
 * Sets up the dialogs of the paper-handling test, in which a step's answer is the id of the button
 * that closed it. The constructors connect ranges of button ids to EndDialog, and the wizard
 * compares what Execute returns with those ids. The first step instead reports a radio choice, and
 * the paper step also writes the chosen format through a reference. Drawn choices are filled in
 * through ShowPaper.
 */
#include "report/paper/PaperWizardSteps.h"

#include "report/paper/PaperButton.h"
#include "report/paper/PaperWizard.h"
#include "res/ids/PaperTest.h"

using namespace paper_test;

PaperTestStep::PaperTestStep(HelpId helpContext, QWidget* parent, DlgId templateId)
    : MNDialog(helpContext, parent, templateId)
{
}

void PaperTestStep::EndWith(int first, int last)
{
    // The ids from first to last must be consecutive and in ascending order; an id added between
    // them becomes an answer too. The id is captured by value because the handler runs long after
    // the loop has ended.
    for (int id = first; id <= last; ++id)
        OnCommand(id, [this, id] { EndDialog(id); });
}

void PaperTestStep::OfferFirstPassSheets(PageFormat paper)
{
    using enum PaperPicture;
    struct Outcome
    {
        int sheet1Button;
        int sheet2Button;
        PaperPicture picture;
        PaperPicture halfPicture;
    };
    // Each row is one way the sheets can come out, with a button for sheet 1 on top and one for
    // sheet 2. Half-size paper has pictures of its own.
    constexpr Outcome kOutcomes[] = {{FrontUp1, FrontUp2, FrontUpright, HalfFrontUpright},
                                     {FrontDown1, FrontDown2, FrontUpsideDown, HalfFrontUpsideDown},
                                     {BackUp1, BackUp2, BackUpright, HalfBackUpright},
                                     {BackDown1, BackDown2, BackUpsideDown, HalfBackUpsideDown}};

    for (const Outcome& outcome : kOutcomes) {
        const auto show = [&](int id, int sheet) {
            // A template may lack some of these buttons, so a missing one is passed over.
            if (auto* button = FindControl<PaperHandlingSmartButton>(id))
                button->ShowPaper(paper, paper == PageFormat::Half ? outcome.halfPicture : outcome.picture,
                                  {{1, sheet}});
        };
        show(outcome.sheet1Button, 1);
        show(outcome.sheet2Button, 2);
    }
    // This relies on FrontUp1 and BackDown2 being the lowest and highest of the eight ids in the
    // table.
    EndWith(FrontUp1, BackDown2);
}

MNOrient1Dlg::MNOrient1Dlg(QWidget* parent) : PaperTestStep(Help::PaperTestStart, parent, Dlg::PaperTestStart)
{
    SetChecked(SheetFeed);
    // Setup leaves this step open, so the user can choose a printer and then go on with the test.
    OnCommand(Setup, [this] { CmHandleSetup(); });
    OnCommand(PrintTest, [this] { CmHandlePrintTest(); });
}

void MNOrient1Dlg::CmHandleSetup()
{
    PaperTestPrinterSetup(this);
}

void MNOrient1Dlg::CmHandlePrintTest()
{
    // Ends with the kind of feed rather than the id of the pressed button, so the caller gets the
    // answer straight from Execute. Anything but continuous counts as sheet feed.
    EndDialog(IsChecked(ContinuousFeed) ? ContinuousFeed : SheetFeed);
}

MNOrient1aDlg::MNOrient1aDlg(QWidget* parent, PageFormat& paper)
    : PaperTestStep(Help::PaperTestStart, parent, Dlg::PaperTestPaper)
{
    const auto offer = [&](int id, PageFormat format, PaperPicture picture = PaperPicture::FrontUpright) {
        Control<PaperHandlingSmartButton>(id).ShowPaper(format, picture);
        // The handler writes to the caller's variable when a button is pressed, so that variable
        // must outlive the dialog. A cancel leaves it unchanged.
        OnCommand(id, [this, &paper, id, format] {
            paper = format;
            EndDialog(id);
        });
    };
    offer(LetterPaper, PageFormat::Letter);
    offer(HalfPaper, PageFormat::Half, PaperPicture::HalfFrontUpsideDown);
    offer(PersonalPaper, PageFormat::Personal);
    offer(PocketPaper, PageFormat::Pocket);
    offer(SlimPaper, PageFormat::Slim);
    offer(CardPaper, PageFormat::Card);
    offer(PlainPaper, PageFormat::PlainPaper);
}

MNOrient1bDlg::MNOrient1bDlg(QWidget* parent) : PaperTestStep(Help::PaperTestStart, parent, Dlg::PaperTestBothSides)
{
    // BothSides has to be the lower id, as EndWith counts upwards.
    EndWith(BothSides, OneSide);
}

MNOrient2aDlg::MNOrient2aDlg(QWidget* parent)
    : PaperTestStep(Help::PaperTestFirstResult, parent, Dlg::PaperTestPlainResult)
{
    OfferFirstPassSheets(PageFormat::PlainPaper);
}

MNOrient2bDlg::MNOrient2bDlg(QWidget* parent, PageFormat paper)
    : PaperTestStep(Help::PaperTestFirstResult, parent, Dlg::PaperTestCutResult)
{
    OfferFirstPassSheets(paper);
}

MNOrient3Dlg::MNOrient3Dlg(QWidget* parent) : PaperTestStep(Help::PaperTestReload, parent, Dlg::PaperTestReload)
{
    // A range of one id: there is nothing to choose, just a go-ahead or a cancel.
    EndWith(PrintTest, PrintTest);
}

MNOrient4Dlg::MNOrient4Dlg(QWidget* parent)
    : PaperTestStep(Help::PaperTestSecondResult, parent, Dlg::PaperTestSecondResult)
{
    // The range must take in the ids that the wizard's second pass sorts into its answers.
    EndWith(Sheet1With1, Sheet2Alone);
}

MNOrient5Dlg::MNOrient5Dlg(QWidget* parent)
    : PaperTestStep(Help::PaperTestTurnedResult, parent, Dlg::PaperTestTurnedResult)
{
    EndWith(Turned1, Turned2Inverted);
}
