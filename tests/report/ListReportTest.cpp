/*
 * Checks the reports that are laid out as lists or running text, by reading back the PDF they
 * print. A test fills the book, picks a report with Choose, changes params and prints, often
 * several times with one more change in between; params keeps the earlier changes. Positions are
 * in thousandths of an inch from the top left corner, and " | " in a printed text marks a new
 * page. The merge codes are also checked directly through mergeEntry.
 */
#include "ReportTest.h"
#include "report/generators/MergeLetter.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

class ListReports : public ReportTest
{
protected:
    void AddPeople(int count)
    {
        // Counting from 100 gives each name three digits, so the order by name is also the order
        // of adding.
        for (int i = 0; i < count; ++i)
            book.AddAddress(QString("N%1").arg(i + 100), "", FillIn);
    }
};

TEST_F(ListReports, TheAddressListHasItsHeadingsOnEveryPageAndItsTitleOnTheFirst)
{
    AddPeople(20);
    Choose(ReportType::AddressList);
    params.title = "Friends";
    const PdfPages pages = Print();

    ASSERT_EQ(pages.size(), 3U);
    EXPECT_THAT(
        pages[0].Text().toStdString(),
        StartsWith(
            "Friends Wed-Jul 19, 1995 9:30 am Name/Address Date Phone Category N100 None Office: (207) 555-0100 None "
            "Analyst Home: (207) 555-0102 Engines Mobile: (207) 555-0103 1 Mill Lane Floor 2 Portland, ME 04101 N101"));
    EXPECT_TRUE(pages[2].Text().startsWith("Wed-Jul 19, 1995 9:30 am Name/Address Date Phone Category"));
    EXPECT_TRUE(pages[2].Text().endsWith("Page 3"));
    // The title starts at the left margin of 250, and the time ends at the right one, 8500 - 250 =
    // 8250. The page number is centred on 4250; the wide tolerance is there because "Page" is only
    // the first word of that line.
    EXPECT_NEAR(pages[0].Find("Friends").left(), 250, 5);
    EXPECT_NEAR(pages[0].Find("am").right(), 8250, 10);
    EXPECT_NEAR(pages[0].Find("Page").center().x(), 4250, 100);
    // No entry is lost or repeated at a page break.
    EXPECT_EQ(WordsLike(pages, "N\\d+").size(), 20);
}

TEST_F(ListReports, AKeywordIsExpandedOnce)
{
    AddPeople(1);
    Choose(ReportType::AddressList);
    // Of each keyword only the first is replaced: "#" becomes 1 and "[Time]" the time, and their
    // second copies stay as typed. "[date]" in small letters is no keyword.
    params.header = "# [Time] [Time] # [date]";
    EXPECT_THAT(PrintedText(), StartsWith("1 9:30 am [Time] # [date] Name"));
}

TEST_F(ListReports, TheBindingMarginChangesSidesAndLandscapeTurnsThePage)
{
    AddPeople(12);
    Choose(ReportType::AddressList);
    params.doubleSided = true;
    const PdfPages pages = Print();
    // The binding side is on the left of the first page and on the right of the second, so the
    // text starts at 500 and then at 250. The last column must still fit beside the wider margin.
    EXPECT_NEAR(pages.at(0).Find("Name/Address").left(), 500, 5);
    EXPECT_NEAR(pages.at(1).Find("Name/Address").left(), 250, 5);
    EXPECT_FALSE(pages[0].Find("Category").isNull());

    // The mode names only the orientation, and its other fields keep their defaults.
    settings = {printer.printers[0], DeviceMode{.orientation = Orientation::Landscape}};
    EXPECT_EQ(Print().at(0).size, QSize(11000, 8500));
}

TEST_F(ListReports, ColumnsThatDoNotFitAreLeftOutAndTextsAreCutToTheirColumn)
{
    book.AddAddress(QString(39, 'W'), "Ada", FillIn);
    Choose(ReportType::AddressList);
    // Without a header the column headings are the first words on the page, which the index below
    // counts on.
    params.header.clear();
    using enum FieldKind;
    params.columns = {NameCompany, EMailAddress, CustomField, Phone, AlarmTime};
    // Phone and AlarmTime find no room and are dropped with their headings, so the name follows
    // right after "Custom Fields".
    const PdfPage page = Print().at(0);
    EXPECT_THAT(page.Text().toStdString(), StartsWith("Name E-Mail Address Custom Fields WWW"));
    // The headings make up words 0 to 4, so word 5 is the name of 39 letters. It has to end before
    // the next column starts.
    EXPECT_LT(page.words.at(5).box.right(), page.Find("ada@example.com").left());
    EXPECT_FALSE(page.Text().contains("Analyst")) << "the title goes with the work address";
}

TEST_F(ListReports, TheAmountOfTextDecidesTheNotesAndThePages)
{
    for (const char* name : {"Abel", "Bell"})
        book.AddAddress(name, "", [](EntryRecord& record) { record.notes.text = "one\ntwo\tthree"; });
    Choose(ReportType::AddressList);
    params.header.clear();
    params.footer.clear();
    params.columns = {FieldKind::NameCompany, FieldKind::Text};
    // Critical keeps the first line of a note. FullOnePerPage repeats the headings on each page,
    // while TextOnly prints neither headings nor names and still gives each note its own page.
    const std::pair<AmountOfText, const char*> cases[] = {
        {AmountOfText::Critical, "Name Abel one Bell one"},
        {AmountOfText::Full, "Name Abel one two three Bell one two three"},
        {AmountOfText::FullOnePerPage, "Name Abel one two three | Name Bell one two three"},
        {AmountOfText::TextOnly, "one two three | one two three"}};
    for (const auto& [amount, text] : cases) {
        params.amountOfText = amount;
        EXPECT_EQ(PrintedText(), text);
    }
    // The loop leaves TextOnly set, so the note starts at the margin of 250. The word "two" ends
    // before the first stop, which puts "three" at 500.
    EXPECT_NEAR(Print().at(0).Find("three").left(), 250 + 250, 5)
        << "a note without a tab width has stops every 1/4 in";

    // The note needs its column even when the full text is asked for. With that column alone the
    // report prints as TextOnly does.
    params.amountOfText = AmountOfText::Full;
    params.columns = {FieldKind::NameCompany};
    EXPECT_EQ(PrintedText(), "Name Abel Bell");
    params.columns = {FieldKind::Text};
    EXPECT_EQ(PrintedText(), "one two three | one two three");
}

TEST_F(ListReports, TheLineEndsThatCloseANoteWidenNoGap)
{
    // The first note closes with three line ends and the second with none. The distance from a
    // note to the next name must be the same for both.
    const std::pair<const char*, const char*> entries[] = {{"Abel", "one\n\n\n"}, {"Bell", "two"}, {"Cole", "three"}};
    for (const auto& [name, note] : entries)
        book.AddAddress(name, "", [&](EntryRecord& record) { record.notes.text = note; });
    Choose(ReportType::AddressList);
    params.amountOfText = AmountOfText::Full;
    params.columns = {FieldKind::NameCompany, FieldKind::Text};
    const PdfPage page = Print().at(0);
    EXPECT_EQ(page.Find("Bell").top() - page.Find("one").top(), page.Find("Cole").top() - page.Find("two").top());
}

// The note is one paragraph of 3000 numbered words, so a word lost, doubled or moved at a page
// break shows up in the comparison of the lists.
TEST_F(ListReports, ALongNoteLosesNoWordAcrossPages)
{
    QStringList words;
    for (int i = 0; i < 3000; ++i)
        words << QString("w%1").arg(i);
    book.AddAddress("Abel", "", [&](EntryRecord& record) { record.notes.text = words.join(' '); });
    Choose(ReportType::AddressList);
    params.amountOfText = AmountOfText::Full;
    const PdfPages pages = Print();
    EXPECT_EQ(WordsLike(pages, "w\\d+"), words);
    // The frame reaches from 245 to 8260 across and from 490 to 10510 down. That it holds the
    // whole text of the page means that nothing runs into the margins.
    EXPECT_EQ(pages.at(0).TextIn({245, 490, 8015, 10020}), pages.at(0).Text());
}

TEST_F(ListReports, ThePhoneLogIsNewestFirstAndKeepsToItsDirection)
{
    const auto addCall = [&](const char* party, int day, bool incoming) {
        book.AddCall(party, [&](EntryRecord& record) {
            // The last number is the time as minutes since midnight: 14 * 60 is 2:00 pm.
            record.date = {1995, 7, day, 14 * 60};
            record.call.incoming = incoming;
            record.call.minutes = 12;
            record.call.phone.number = "2075550100";
            record.notes.text = "Asked back\nLater";
        });
    };
    // Added in the order 1, 3, 2, so that neither this order nor its reverse passes for newest
    // first.
    addCall("C1", 1, true);
    addCall("C3", 3, true);
    addCall("C2", 2, false);
    book.AddAddress("Abel");
    Choose(ReportType::PhoneLog);
    const std::string text = PrintedText();
    EXPECT_THAT(text, HasSubstr("Date Start Time Elapsed Time Status Category Jul 3, 1995 2:00 pm 12 min"));
    // Only the first line of the note is shown. Jul 1 follows Jul 3 directly because the call of
    // Jul 2 is outgoing, and the report lists incoming calls until told otherwise.
    EXPECT_THAT(text, HasSubstr("C3, (207) 555-0100: Asked back Jul 1"));

    const auto calls = [&](int include) {
        params.include = include;
        return WordsLike(Print(), "C\\d,").join("");
    };
    EXPECT_EQ(calls(Include::Both), "C3,C2,C1,");
    EXPECT_EQ(calls(Include::Outgoing), "C2,");
    params.whichEntries = WhichEntries::DateRange;
    // Only the days count and both ends belong to the range. The call of Jul 1 at 2 pm is found
    // although the range starts at 11 pm, and that of Jul 2 although it ends at midnight.
    params.dateFrom = {1995, 7, 1, 23 * 60};
    params.dateTo = {1995, 7, 2, 0};
    EXPECT_EQ(calls(Include::Both), "C2,C1,");
}

TEST_F(ListReports, ExpensesAreTotalled)
{
    // Amounts are in thousandths of a dollar: 12'500 is $12.50. The expense of $100 is marked as
    // submitted and left out, so the total is 12'500 + 3'250 = 15'750, printed as $15.75.
    for (const int amount : {12'500, 3'250, 100'000}) {
        book.Add(EntryType::Expense, [&](EntryRecord& record) {
            record.date = {1995, 7, 1};
            record.other.amount = amount;
            record.other.submitted = amount == 100'000;
        });
    }
    Choose(ReportType::Expenses);
    EXPECT_EQ(WordsLike(Print(), "\\$.*"), (QStringList{"$3.25", "$12.50", "$15.75"}));
}

TEST_F(ListReports, TheGlobalListShowsEntriesOfEveryType)
{
    book.AddAddress("Quill", "Ada", FillIn);
    book.AddCall("Caller");
    Choose(ReportType::GlobalList);
    EXPECT_THAT(PrintedText(), testing::ContainsRegex("Caller: .* Ada Quill Office: "));
    // The full amount adds the home address behind the work address; before, the phone numbers
    // followed the name directly.
    params.amountOfText = AmountOfText::Full;
    EXPECT_THAT(PrintedText(), HasSubstr("Portland, ME 04101 9 Elm Row"));
}

TEST_F(ListReports, NothingIsPrintedWithoutEntriesOrRoom)
{
    Choose(ReportType::AddressList);
    script.ExpectMessage(Str::NothingToPrint);
    EXPECT_TRUE(Print().empty());

    // An entry is added first, so that it is the margins and not the empty list that stop this
    // report.
    AddPeople(1);
    params.margins = {0, 6000, 0, 6000};
    script.ExpectMessage(Str::NoRoomOnPage);
    EXPECT_TRUE(MNReport::RunReport(params, false));
    EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(ListReports, AMergePrintsOneLetterForEachEntry)
{
    AddPeople(2);
    Choose(ReportType::MailMerge);
    // The first line of the note is its title and is not printed, so the letter begins with
    // "Dear".
    params.mergeLetter =
        book.Add(EntryType::Note, [](EntryRecord& record) { record.notes.text = "Offer\nDear [Last Name]"; });
    EXPECT_EQ(PrintedText(), "Dear N100 | Dear N101");
}

TEST(MergeLetter, CodesAreReplacedAndEmptyOnesCloseUp)
{
    // The last name is itself a code, to show that inserted values are not searched again. The
    // work address is empty, so the home address steps in although Work is asked for.
    AddressFields address{.last = "[City]", .first = "Ada K."};
    address.home = {{"9 Elm Row"}, "Bath"};
    // The first line is dropped, and a letter of one line comes back unchanged. Codes match in any
    // case, and unknown ones stay. An empty code takes the space behind it along, as [Mr/Ms] does,
    // and a line of nothing but empty codes disappears. "[City] [State]" keeps its space, as the
    // city is there.
    const std::pair<const char*, const char*> cases[] = {
        {"Dear [First Name]", "Dear [First Name]"},
        {"name\nDear [first name] [Last Name], [Other]", "Dear Ada [City], [Other]"},
        {"name\n[First Name] [Mr/Ms] of [City]", "Ada K. of Bath"},
        {"name\n[Title]\n[Address1]\n [Address2]\n[City] [State]\n[Country]", "9 Elm Row\nBath \n"}};
    for (const auto& [letter, merged] : cases)
        EXPECT_EQ(mergeEntry(address, WhichAddress::Work, letter), merged);
}

} // namespace
