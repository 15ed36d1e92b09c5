/*
 * Prints address and phone books through the report library and inspects the resulting PDF pages:
 * which words appear, in what order and where. Each test fills `items`, adjusts `options` and
 * `data`, and calls Print, which may be repeated because settings carry over between runs.
 * Positions and sizes are in thousandths of an inch, so 8500 by 11000 is a Letter sheet.
 */
#include "LibraryTest.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class Book : public LibraryTest
{
protected:
    // A file shows the sheets as they are read; a printer gets sideways ones turned.
    Book() { printer.capabilities->writesFiles = true; }
};

TEST_F(Book, EveryEntryAppearsOnceAndInOrderOnEverySize)
{
    // The size is that of the sheet, not of the book page: a Half page is printed on Letter paper
    // lying sideways.
    const std::pair<PageFormat, QSize> sheets[] = {
        {PageFormat::Letter, {8500, 11000}},        {PageFormat::Half, {11000, 8500}},
        {PageFormat::Personal, {8500, 11000}},      {PageFormat::Pocket, {8500, 11000}},
        {PageFormat::Slim, {11000, 8500}},          {PageFormat::Card, {8500, 11000}},
        {PageFormat::HalfContinuous, {5500, 8500}}, {PageFormat::A4, {8268, 11693}}};
    AddPeople(150);
    // Marks each entry with a word that the running head does not repeat. Counting last names
    // would find some of them twice.
    for (ReportItem& item : items)
        item.firstName = "F" + item.lastName; // the running head repeats last names

    for (const ReportType type : {ReportType::AddressBook, ReportType::PhoneBook}) {
        for (const auto& [format, sheet] : sheets) {
            data.type = type;
            options.pageSize = int(format);
            const PdfPages pages = Print();
            // Removing the F turns "FN0007" back into "N0007", so the list must match the entries
            // in number and order.
            EXPECT_EQ(WordsLike(pages, "FN\\d+").replaceInStrings("F", ""), AllNames()) << options.pageSize;
            EXPECT_NEAR(pages.at(0).size.width(), sheet.width(), 10);
            EXPECT_NEAR(pages.at(0).size.height(), sheet.height(), 10);
        }
    }
}

TEST_F(Book, EvenPagesLieBehindTheirOddPagesWithTheBindingMirrored)
{
    AddPeople(100);
    options.pageSize = int(PageFormat::Card);
    options.doubleSided = true;
    // Gives each page a findable word such as P1 or P2.
    options.footer = "P#";
    const PdfPages pages = Print();

    // Each sheet has a front and a back, so the number of sides is even.
    ASSERT_EQ(pages.size() % 2, 0U);
    const qsizetype pageCount = WordsLike(pages, "P\\d+").size();
    // More than eight pages are needed to reach a second sheet.
    ASSERT_GT(pageCount, 8);
    for (int odd = 1; odd < pageCount; odd += 2) {
        // A sheet holds eight card pages, the four odd ones in front and the even ones behind.
        // Page 9 gives sheet 1, so it is looked for on side 2 and page 10 on side 3.
        const size_t sheet = (odd - 1) / 8;
        const QPoint front = pages.at(2 * sheet).Find(QString("P%1").arg(odd)).center();
        const QPoint back = pages.at(2 * sheet + 1).Find(QString("P%1").arg(odd + 1)).center();
        // Turning the sheet over mirrors it from left to right: a page centred 2000 from the left
        // in front must lie 6500 from the left on the back, at the same height.
        EXPECT_NEAR(front.x(), 8500 - back.x(), 15) << odd;
        EXPECT_NEAR(front.y(), back.y(), 5) << odd;
    }
}

TEST_F(Book, ANewLetterStartsAPageOnlyWhenAsked)
{
    AddPeople(4);
    items[0].lastName = "Adams";
    // Accent and case do not make a new letter: "Éclair" and "evans" share a page under E, which
    // leaves three pages for four entries.
    items[1].lastName = "Éclair";
    items[2].lastName = "evans";
    items[3].lastName = "Young";
    EXPECT_EQ(Print().size(), 1U);
    options.pageBreak = true;
    const PdfPages pages = Print();
    EXPECT_EQ(pages.size(), 3U);
    EXPECT_EQ(WordsLike(pages, "[A-Z]"), (QStringList{"A", "E", "Y"}));
}

TEST_F(Book, NamesFollowTheOptions)
{
    AddPeople(1);
    items[0].firstName = "Ada";
    items[0].initial = "K";
    items[0].organization = items[0].sortOrganization = "Engines";
    // Prints anew at each call. The options set below add up, so the expected texts depend on the
    // order of the steps.
    const auto text = [this] { return Print().at(0).Text().toStdString(); };

    EXPECT_THAT(text(), HasSubstr("Ada K. N0000 Engines"));
    options.lastNameFirst = true;
    EXPECT_THAT(text(), HasSubstr("N0000, Ada K. Engines"));
    options.sortBy = SortBy::Organization;
    EXPECT_THAT(text(), HasSubstr("Engines N0000, Ada K."));
    data.type = ReportType::PhoneBook;
    // A phone book sorted by organization leaves out the person until both are asked for.
    EXPECT_THAT(text(), Not(HasSubstr("Ada")));
    options.whichAddress = WhichAddress::Both;
    EXPECT_THAT(text(), HasSubstr("Ada"));
}

TEST_F(Book, ANoteIsCutToTheAmountAskedForAndOtherwiseRunsOverPages)
{
    AddPeople(2);
    QStringList lines;
    for (int i = 0; i < 400; ++i)
        lines << QString("L%1").arg(i);
    items[0].note = lines.join('\n');
    options.drawBox = true;

    // None prints no line of the note, a number prints that many, and All prints the 400 lines
    // over as many pages as they need.
    for (const auto& [degradation, count] : {std::pair(Degradation::None, 0), {3, 3}, {Degradation::All, 400}}) {
        options.degradation = degradation;
        const PdfPages pages = Print();
        EXPECT_EQ(WordsLike(pages, "L\\d+"), lines.first(count));
        for (const PdfPage& page : pages)
            EXPECT_EQ(page.TextIn({250, 480, 8000, 10040}), page.Text());
    }
}

TEST_F(Book, NarrowPagesBreakNoNameOrNumberAndAnAddressOnlyAtItsJoints)
{
    AddPeople(1);
    ReportItem& item = items[0];
    item.lastName = "Featherstonehaughs";
    item.phones.push_back({"Home", "(206) 555-4286 x272"});
    const QString email = "bartholomew.featherstonehaugh.wetherington@example.com";
    item.emails = {email};

    for (const auto format : {PageFormat::Letter, PageFormat::Pocket, PageFormat::Card}) {
        options.pageSize = int(format);
        for (const ReportType type : {ReportType::AddressBook, ReportType::PhoneBook}) {
            data.type = type;
            const PdfPages pages = Print();
            EXPECT_FALSE(pages.at(0).Find("Featherstonehaughs").isNull()) << options.pageSize;
            // Equal tops mean that the extension stayed on the line of its number.
            EXPECT_EQ(pages.at(0).Find("x272").top(), pages.at(0).Find("555-4286").top()) << options.pageSize;
            if (format == PageFormat::Letter && type == ReportType::PhoneBook)
                EXPECT_EQ(pages.at(0).Find("Featherstonehaughs").top(), pages.at(0).Find("(207)").top());
        }
        data.type = ReportType::AddressBook;
        // Finds each piece of the address, wherever it was broken. Joined again they must give the
        // address exactly, so no hyphen was added and no letter lost.
        const QStringList pieces =
            WordsLike(Print(), "\\S*(bartholomew|featherstonehaugh|wetherington|example|com)\\S*");
        EXPECT_EQ(pieces.join(""), email) << pieces.join(" ").toStdString() << options.pageSize;
        // A break is accepted after the @ or before a dot, as in "wetherington@" followed by
        // "example" and ".com".
        for (qsizetype i = 1; i < pieces.size(); ++i)
            EXPECT_TRUE(pieces[i - 1].endsWith('@') || pieces[i].startsWith('.')) << pieces.join(" ").toStdString();
    }
}

TEST_F(Book, MarginsThatLeaveNoRoomAreRefused)
{
    AddPeople(1);
    // Left and right margins together take 10000 of a sheet 8500 wide.
    options.margins = {5000, 0, 5000, 0};
    script.ExpectMessage(Str::NoRoomOnPage);
    EXPECT_EQ(Run(), JobResult::BackToOptions);
    EXPECT_TRUE(printer.jobs.empty());
}

} // namespace
