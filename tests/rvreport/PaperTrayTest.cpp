// Runs the paper-handling test on every kind of one-sided printer, then a double-sided job with the flags it gave.
#include "support/PaperTray.h"

#include "LibraryTest.h"
#include "support/TwoPassJob.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {

using namespace tray;

// Derives the flags as a user would, by looking at the top sheet after each of two passes. The
// stack from the first pass is fed again as it came out, with the same two imprints.
PaperHandling RunWizard(const Mechanics& printer)
{
    const std::vector<Imprint> sheets{{"1", false}, {"2", false}};
    PaperHandling handling;
    Stack stack = Oriented(Feed(printer, Stack(2), sheets));
    handling.firstSheetOnTop = stack.front().up.front().text == "1";

    stack = Oriented(Feed(printer, stack, sheets));
    const Sheet& top = stack.front();
    // Two imprints on one face mean that the second pass hit the side already printed. Otherwise
    // that face holds a single imprint, and the other one is on the sheet's other face, where
    // down.back() finds it.
    handling.reprintsSameSide = top.up.size() == 2;
    handling.secondSheetOnTop = top.up.front().text == (handling.reprintsSameSide ? "2" : "1");
    handling.secondPassUpsideDown = (handling.reprintsSameSide ? top.up : top.down).back().upsideDown;
    return handling;
}

class PaperTray : public LibraryTest
{
protected:
    // Five last names from A to E with a page break between letters give five pages, and the
    // footer numbers them. The odd count leaves the last sheet without a back.
    PaperTray()
    {
        AddPeople(5);
        for (size_t i = 0; i < items.size(); ++i)
            items[i].lastName = QChar(u'A' + int(i));
        options.pageBreak = true;
        options.footer = "P#";
    }
};

TEST_F(PaperTray, EveryPrinterDeliversTheBookInOrder)
{
    for (int kind = 0; kind < kKindsOfPrinter; ++kind) {
        const Mechanics mechanics = KindOfPrinter(kind);
        // The flags must be in place before Print, which orders its pages by them.
        block.paperHandling = RunWizard(mechanics);

        options.doubleSided = false;
        // Each sheet reads as front, slash, back, slash, so a blank back shows as two slashes:
        // P1// here, but P1/P2/ for a sheet printed on both sides.
        EXPECT_EQ(Describe(Oriented(Feed(mechanics, Stack(5), PageNumbers(Print())))), "P1//P2//P3//P4//P5//") << kind;

        options.doubleSided = true;
        EXPECT_EQ(PrintBothSides(mechanics, printer, script, [&] { Print(); }), "P1/P2/P3/P4/P5//") << kind;
    }
}

TEST_F(PaperTray, ATwoSidedPrinterTakesOnePassAndSidewaysSheetsBackEachOther)
{
    options.doubleSided = true;
    options.pageSize = int(PageFormat::Half);
    block.paperHandling.printsBothSides = true;
    const PdfPages pages = Print();

    ASSERT_EQ(printer.jobs.size(), 1U);
    EXPECT_TRUE(printer.jobs[0].request.duplex);
    // Four sides for five pages show that a side can hold more than one page.
    ASSERT_EQ(pages.size(), 4U);
    EXPECT_EQ(pages[0].size, kLetterSheet);
    const QPoint front = pages[0].Find("P1").center();
    const QPoint back = pages[1].Find("P2").center();
    // Turning the sheet over mirrors it from left to right: a front centred at 2000 needs its back
    // at 6500. The height stays the same.
    EXPECT_NEAR(front.x(), 8500 - back.x(), 15);
    EXPECT_NEAR(front.y(), back.y(), 15);
}

TEST_F(PaperTray, CancellingTheReloadPrintsNoBacks)
{
    options.doubleSided = true;
    script.ExpectDialog<QMessageBox>([](QMessageBox& prompt) { prompt.button(QMessageBox::Cancel)->click(); });
    EXPECT_EQ(Run(), JobResult::Stopped);
    // The one job is the fronts, sent before the prompt to reload.
    EXPECT_EQ(printer.jobs.size(), 1U);
}

TEST_F(PaperTray, TheTestSheetsNameTheirPassAndUseThePrintersPaper)
{
    block.paperSize = PaperSize(PaperId::A4);
    ReportExports().GENERATETESTPASS(block, 1);
    ReportExports().GENERATETESTPASS(block, 2);
    ASSERT_EQ(printer.jobs.size(), 2U);
    EXPECT_TRUE(printer.jobs[0].pages.at(1).Text().startsWith("THIS END UP PASS 1, SHEET 2"));
    // The comparison is exact, so the second pass must not carry the words THIS END UP.
    EXPECT_EQ(printer.jobs[1].pages.at(0).Text(), "PASS 2, SHEET 1");
    EXPECT_EQ(printer.jobs[1].request.sheet, PaperSize(PaperId::A4));
}

} // namespace
