// The paper-handling wizard, answered as a user would who looks at the sheets.
#include "report/paper/PaperWizard.h"

#include "ReportTest.h"
#include "report/printer/PaperHandlingSettings.h"
#include "res/ids/PaperTest.h"
#include "support/Input.h"
#include "support/PaperTray.h"
#include "support/TwoPassJob.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {

using namespace paper_test;
using namespace tray;

class Wizard : public ReportTest
{
protected:
    // The handler runs later, when the dialog comes up, so it holds its own copy of the buttons.
    // They are clicked in the order given, which lets an option be set before the button that
    // leaves the dialog.
    void Press(DlgId step, std::vector<int> buttons)
    {
        script.ExpectDialog(step, [buttons](QDialog& dialog) {
            for (const int button : buttons)
                Click(dialog, button);
        });
    }

    std::string SavedFlags() const
    {
        // The letters follow the list below: "TFTFFTT" means first sheet on top, second sheet on
        // top, printed on the front and upright, the rest false. The first printer is read, so the
        // list of printers must not be empty.
        const PaperHandling saved = ReadPaperHandling(printer.printers.front());
        std::string flags;
        for (const bool flag :
             {saved.firstSheetOnTop, saved.reprintsSameSide, saved.secondSheetOnTop, saved.printsBothSides,
              saved.secondPassUpsideDown, saved.printsOnFront, saved.printsUpright})
            flags += flag ? 'T' : 'F';
        return flags;
    }

    /// The sheet numbers of the last test pass, as they went to the printer.
    std::vector<Imprint> TestSheets() const
    {
        std::vector<Imprint> sheets;
        for (const PdfPage& page : printer.jobs.back().pages)
            sheets.push_back({page.Text().section("SHEET ", 1).left(1), false});
        return sheets;
    }

    void RunOn(const Mechanics& mechanics)
    {
        Stack stack(2);
        // Feeds the last job through the mechanics and puts the result back in the stack, so that
        // the second pass prints on the sheets of the first. Call it once for each pass, as every
        // call prints again.
        const auto takeOut = [&] { return (stack = Oriented(Feed(mechanics, stack, TestSheets()))).front(); };
        // Gives 0 to 3, to be added to the first button of a group: a "2" upside down is 2 + 1 =
        // 3. The ids of a group must therefore stay consecutive in this order.
        const auto secondPass = [](const Imprint& print) { return (print.text == "2" ? 2 : 0) + print.upsideDown; };

        Press(Dlg::PaperTestStart, {PrintTest});
        Press(Dlg::PaperTestPaper, {PlainPaper});
        script.ExpectDialog(Dlg::PaperTestPlainResult, [&](QDialog& dialog) {
            Click(dialog, takeOut().up.front().text == "1" ? FrontUp1 : FrontUp2);
        });
        Press(Dlg::PaperTestReload, {PrintTest});
        script.ExpectDialog(Dlg::PaperTestSecondResult, [&](QDialog& dialog) {
            const Sheet top = takeOut();
            const bool isFirst = top.up.front().text == "1";
            // Two prints on the upper side mean that both passes hit the same side. Otherwise the
            // sheet is turned over to find the second print, and the extra dialog is queued ahead
            // of the instructions.
            if (top.up.size() == 2) {
                Click(dialog, (isFirst ? Sheet1With1 : Sheet2With1) + secondPass(top.up.back()));
            } else {
                Press(Dlg::PaperTestTurnedResult, {Turned1 + secondPass(TurnedOver(stack).front().up.back())});
                Click(dialog, isFirst ? Sheet1Alone : Sheet2Alone);
            }
            Press(Dlg::PaperInstructions, {Ctl::Ok});
        });
        EXPECT_TRUE(RunPaperHandlingTest(nullptr));
    }
};

TEST_F(Wizard, TeachesEveryKindOfPrinterToDeliverABookInOrder)
{
    printer.capabilities->writesFiles = printer.capabilities->duplex = false;
    for (const char* name : {"A", "B", "C", "D", "E"})
        book.AddAddress(name);
    Choose(ReportType::AddressBook);
    params.pageBreak = params.doubleSided = true;
    params.footer = "P#";

    for (int kind = 0; kind < kKindsOfPrinter; ++kind) {
        const Mechanics mechanics = KindOfPrinter(kind);
        RunOn(mechanics);

        // Five pages fill three sheets. Each side ends with a slash, so the blank sixth side adds
        // the last one.
        EXPECT_EQ(PrintBothSides(mechanics, printer, script, [&] { Print(); }), "P1/P2/P3/P4/P5//") << kind;
    }
}

TEST_F(Wizard, SavesOnlyAWholeRunAndContinuousFeedKeepsTheSecondPass)
{
    const std::vector<std::pair<DlgId, int>> steps{
        {Dlg::PaperTestStart, PrintTest},     {Dlg::PaperTestPaper, LetterPaper},
        {Dlg::PaperTestBothSides, OneSide},   {Dlg::PaperTestCutResult, FrontUp1},
        {Dlg::PaperTestReload, PrintTest},    {Dlg::PaperTestSecondResult, Sheet1Alone},
        {Dlg::PaperTestTurnedResult, Turned1}};
    // With cancelled = 2 the first two dialogs are answered and the third is cancelled. Wherever
    // the run stops, the flags must still be the defaults.
    for (size_t cancelled = 0; cancelled < steps.size(); ++cancelled) {
        for (size_t step = 0; step <= cancelled; ++step)
            Press(steps[step].first, {step == cancelled ? Ctl::Cancel : steps[step].second});
        EXPECT_FALSE(RunPaperHandlingTest(nullptr));
        EXPECT_EQ(SavedFlags(), "TFFFFFF");
    }

    for (const auto& [step, button] : steps)
        Press(step, {button});
    script.ExpectDialog(Dlg::PaperInstructions, [](QDialog& dialog) {
        Click(dialog, paper_instructions::PrintThem);
        Click(dialog, Ctl::Ok);
    });
    EXPECT_TRUE(RunPaperHandlingTest(nullptr));
    EXPECT_EQ(SavedFlags(), "TFTFFTT");
    EXPECT_TRUE(printer.jobs.back().pages.at(0).Text().startsWith("Paper Handling Instructions"));

    printer.jobs.clear();
    Press(Dlg::PaperTestStart, {ContinuousFeed, PrintTest});
    Press(Dlg::PaperTestPaper, {HalfPaper});
    Press(Dlg::PaperTestCutResult, {BackDown2});
    // Escape drops the request to print the instructions but not the result of the test: the flags
    // are saved, and the single job is the first pass. The third flag is still T from the run
    // before, as no second pass was made.
    script.ExpectDialog(Dlg::PaperInstructions, [](QDialog& dialog) {
        Click(dialog, paper_instructions::PrintThem);
        PressKey(Qt::Key_Escape);
    });
    EXPECT_TRUE(RunPaperHandlingTest(nullptr));
    EXPECT_EQ(SavedFlags(), "FFTFFFF");
    EXPECT_EQ(printer.jobs.size(), 1U);
}

TEST_F(Wizard, EndsBeforeTheFirstPassWithoutAPrinter)
{
    printer.printers.clear();
    script.ExpectMessage(Str::NoDefaultPrinter);
    Press(Dlg::PaperTestStart, {PrintTest});
    Press(Dlg::PaperTestPaper, {LetterPaper});
    Press(Dlg::PaperTestBothSides, {BothSides});
    // The message at the start lets the wizard go on; this one, when the first pass is due, ends
    // it.
    script.ExpectMessage(Str::NoDefaultPrinter);
    EXPECT_FALSE(RunPaperHandlingTest(nullptr));
}

} // namespace
