/*
 * Prints address lists on label sheets, continuous forms and cards, and checks where the text
 * lands on the resulting PDF pages. The fixture sets up a form of three by ten labels; a test
 * alters the form, the print block or the items, calls Print, or Run where the job's result
 * matters, and reads the text inside a label's rectangle. Positions are in thousandths of an inch.
 * The bar code test instead writes a PDF to disk and samples an image of it, as it checks bars and
 * not text.
 */
#include "LibraryTest.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

class Panels : public LibraryTest
{
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        data.type = ReportType::Labels;
        data.panelGap = {125, 0};
        Form() = {.kind = LayoutKind::PanelGrid,
                  .gridOffsets = {188, 500, 0, 0},
                  .across = 3,
                  .down = 10,
                  .pitch = {2750, 1000},
                  .margins = {250, 250, 0, 0}};
    }

    // The index runs on over sheets of 30 while the position starts again: index 4 lies at 2938,
    // 1500, and so does index 34. The width is the pitch of 2750 less the gap of 125.
    static QRect Label(int index) { return {188 + index % 3 * 2750, 500 + index % 30 / 3 * 1000, 2625, 1000}; }
};

TEST_F(Panels, EveryLineLiesInsideItsLabelHoweverLong)
{
    AddPeople(40);
    items[1].addressLines << "Building 7"
                          << "Floor 3"
                          << "Loading Dock"
                          << "United States";
    items[2].addressLines << "The Amalgamated Society of Woodworkers and Machinists";
    items[3].barCodeZip = "04101-1234";

    const PdfPages pages = Print({1, 2, 3, 4, 5});
    ASSERT_EQ(pages.size(), 2U);
    // The united rectangle spans labels 0, 1, 3 and 4, which are among the five positions passed
    // to Print and must stay blank.
    EXPECT_EQ(pages[0].TextIn(Label(0) | Label(4)), "");
    // Item i takes position i + 5, so item 25 has position 30 and opens the second page.
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(pages[(i + 5) / 30].TextIn(Label(i + 5)), items[i].addressLines.join(' ')) << i;
}

TEST_F(Panels, APartlyUsedSheetIsPrintedFirstEvenWhereThePrinterStacksBackwards)
{
    AddPeople(40);
    block.paperHandling.firstSheetOnTop = false;
    // Forty people fill one sheet and ten labels of a second, which comes out first here, led by
    // item 30.
    EXPECT_TRUE(Print().at(0).Text().startsWith("N0030"));
    // With three labels gone from it, the sheet that holds item 0 leads in spite of the reversed
    // order.
    EXPECT_TRUE(Print({1, 2, 3}).at(0).TextIn(Label(3)).startsWith("N0000"));
}

TEST_F(Panels, OnlyPanelsOnTheSheetAreUsed)
{
    AddPeople(15);
    // 188 + 2 * 4125 = 8438 fits a width of 8500, a third column does not, and 500 + 7 * 1500 =
    // 11000 just fits the height. A sheet takes 14 labels, so the fifteenth person needs a second
    // one.
    Form().pitch = {4125, 1500};
    Form().down = 8;
    const PdfPages pages = Print();
    EXPECT_EQ(pages.size(), 2U) << "two across by seven down fit";
    EXPECT_EQ(WordsLike(pages, "N\\d+"), AllNames());
}

TEST_F(Panels, AnAbsurdFormIsRefused)
{
    AddPeople(1);
    const PageSetup sound = Form();
    const std::function<void(PageSetup&)> faults[] = {[](PageSetup& setup) { setup.across = 0; },
                                                      [](PageSetup& setup) { setup.down = -4; },
                                                      [](PageSetup& setup) {
                                                          setup.pitch = {0, 0};
                                                      },
                                                      [](PageSetup& setup) {
                                                          // Three columns of this pitch come to 6,000,000,000,
                                                          // which a 32-bit int cannot hold.
                                                          setup.pitch = {2'000'000'000, 1000};
                                                      },
                                                      [](PageSetup& setup) { setup.gridOffsets.setTop(12000); }};
    for (const auto& spoil : faults) {
        // The form is restored before each fault; otherwise the first fault would remain and cause
        // the later refusals too.
        spoil(Form() = sound);
        script.ExpectMessage(Str::FormOffTheSheet);
        EXPECT_EQ(Run(), JobResult::BackToOptions);
    }
    EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(Panels, AContinuousFormRepeatsItsRow)
{
    AddPeople(12);
    Form() = {.kind = LayoutKind::PanelGrid, .continuous = true, .pitch = {3500, 1500}};
    const PdfPages pages = Print();
    ASSERT_EQ(pages.size(), 2U);
    // Seven labels of 1500 make 10500; the 500 left of an 11000 sheet would shift the labels of
    // the next one.
    EXPECT_EQ(pages[0].size.height(), 10500) << "a whole number of labels, or the next sheet is out of register";
    EXPECT_EQ(pages[0].TextIn({0, 9000, 3500, 1500}), items[6].addressLines.join(' '));
}

TEST_F(Panels, ACardHoldsBothAddressesAndSixNumbers)
{
    AddPeople(1);
    items[0].addressLines << "Apartment 4"
                          << "9 Elm Row"
                          << "Bath, ME 04530";
    items[0].phones.assign(6, {"Office", "(207) 555-0100 x1234"});
    data.type = ReportType::RotaryCards;
    // The fixture's gap of 125 would otherwise stay in force for the cards.
    data.panelGap = {};
    Form() = {.kind = LayoutKind::PanelGrid, .pitch = {4000, 2167}, .margins = {250, 250, 0, 0}};
    const QString text = Print().at(0).TextIn({0, 0, 4000, 2167});
    EXPECT_TRUE(text.startsWith(items[0].addressLines.join(' ')));
    EXPECT_EQ(text.count("x1234"), 6);
}

// The bars above the first label's text, as '|' and '.'.
QString ScanBarCode(const QString& pdf)
{
    // The call waits until the program ends, and -singlefile keeps a page number out of the
    // image's name. The 400 pixel rows rendered cover the lowest one sampled, 690 * 440 / 1000 =
    // 303.
    QProcess::execute("pdftoppm", {"-r", "440", "-gray", "-singlefile", "-H", "400", pdf, pdf});
    const QImage image(pdf + ".pgm");
    const auto isBlack = [&](int x, int mils) { return qGray(image.pixel(x, mils * 440 / 1000)) < 128; };
    QString bars;
    for (int x = 1; x < image.width(); ++x) {
        // Tall and short bars both cross the row at 690 mils, where a change from white to black
        // marks a new bar. Two pixels further in, only a tall bar is black at 610 mils too.
        if (isBlack(x, 690) && !isBlack(x - 1, 690))
            bars += isBlack(x + 2, 610) ? '|' : '.';
    }
    return bars;
}

TEST_F(Panels, TheBarCodeSpellsTheZipCodeAndItsCheckDigit)
{
    const QTemporaryDir folder;
    AddPeople(1);
    // Without address lines no letters can be mistaken for bars.
    items[0].addressLines.clear();
    block.printToFile = true;
    block.title.outputFile = folder.filePath("labels.pdf");

    // Between two tall frame bars, five bars stand for each digit. The digits of 04101 add up to
    // 6, so the check digit 4 brings them to 10; those of 55555-1237 add up to 38, so it is 2. A
    // code with letters or with only four digits gets no bars.
    const std::pair<const char*, const char*> cases[] = {{"04101", "|"
                                                                   "||..."
                                                                   ".|..|"
                                                                   "...||"
                                                                   "||..."
                                                                   "...||"
                                                                   ".|..|"
                                                                   "|"},
                                                         {"55555-1237", "|"
                                                                        ".|.|..|.|..|.|..|.|..|.|."
                                                                        "...||..|.|..||.|...|"
                                                                        "..|.|"
                                                                        "|"},
                                                         {"SW1A 1AA", ""},
                                                         {"1234", ""}};
    for (const auto& [zip, bars] : cases) {
        items[0].barCodeZip = zip;
        ASSERT_EQ(Run(), JobResult::Done);
        EXPECT_EQ(ScanBarCode(block.title.outputFile), bars) << zip;
    }
}

} // namespace
