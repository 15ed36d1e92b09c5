/*
 * Checks the reports that place entries in panels, such as labels, cards, envelopes and the
 * address and phone books, together with the functions that choose and build an address. Choose
 * sets up params for a report type, the test changes them, and Print returns pages whose words are
 * looked up by position. A quick print of selected entries also needs Select before Choose, and
 * PrePrint before Print. Positions and form sizes are in thousandths of an inch.
 */
#include "ReportTest.h"
#include "report/generators/AddressLines.h"

namespace {

using testing::HasSubstr;
using testing::Not;

using PanelReports = ReportTest;

TEST_F(PanelReports, TheAddressBookShowsAWholeEntry)
{
    const WhoCatId clients = book.AddItem(WhoCatKind::SharedCatName, "Clients");
    book.AddAddress("Quill", "Ada", [&](EntryRecord& record) {
        FillIn(record);
        record.custom[1] = "March";
        record.notes.text = "First line\nSecond line";
        record.categories = {clients};
    });
    Choose(ReportType::AddressBook);
    EXPECT_THAT(PrintedText(), Not(HasSubstr("Clients"))) << "a single entry has no categories";

    // With more than one entry in the book the categories appear, as "Ada Quill Clients" below
    // shows. The call must stay out of an address book.
    book.AddAddress("Zed");
    book.AddCall("Caller");
    const std::string text = PrintedText();
    for (const char* part :
         {"Ada Quill Clients Analyst, Engines", "1 Mill Lane", "Floor 2 Portland, ME 04101", "9 Elm Row", "555-0103",
          "ada@example.com", "March", "First line", "Wed-Jul 19, 1995 9:30 am", "Page 1"})
        EXPECT_THAT(text, HasSubstr(part));
    EXPECT_THAT(text, Not(testing::ContainsRegex("Second|Caller")));
    // Until now only the first line of the note was printed; this setting brings the rest.
    params.degradation = Degradation::All;
    EXPECT_THAT(PrintedText(), HasSubstr("Second line"));
}

TEST_F(PanelReports, ThePhoneBookNamesEveryNumber)
{
    book.AddAddress("Quill", "Ada", FillIn);
    // An entry without a person is listed under its company, here behind the letter Z.
    book.AddAddress("", "", [](EntryRecord& record) { record.address.company = "Zenith Works"; });
    Choose(ReportType::PhoneBook);
    params.whichAddress = WhichAddress::Home;
    // Two numbers are allowed, so the mobile number is left out and the next letter follows the
    // home number directly.
    params.phoneCount = 2;
    EXPECT_THAT(PrintedText(), HasSubstr("Ada Quill Office (207) 555-0100 Home (207) 555-0102 Z Zenith Works"));

    // Now the company decides the place and the letter, so Ada is found under E for Engines.
    params.sortBy = SortBy::Organization;
    params.whichAddress = WhichAddress::Work;
    EXPECT_THAT(PrintedText(), HasSubstr("E Engines Office"));
}

TEST_F(PanelReports, EntriesComeInTheChosenOrderAndRange)
{
    const auto add = [&](const char* first, const char* last, const char* company, const char* zip, un_date_time due) {
        return book.AddAddress(last, first, [&](EntryRecord& record) {
            record.address.company = company;
            record.address.work.zip = zip;
            record.date = due;
        });
    };
    // Each sort key gives the entries another place: Abel, Bell, Cole by name, but Alpha, Beta,
    // Gamma by company. E2 has no due date and comes last when sorted by it.
    add("E1", "Cole", "Beta", "1", {1995, 8, 2, 600});
    const EntryId second = add("E2", "Abel", "Gamma", "2", {});
    add("E3", "Bell", "Alpha", "3", {1995, 8, 1});
    const auto order = [&](SortBy sortBy) {
        params.sortBy = sortBy;
        return WordsLike(Print(), "E\\d").join("");
    };
    Choose(ReportType::Labels);
    EXPECT_EQ(order(SortBy::Name), "E2E3E1");
    EXPECT_EQ(order(SortBy::Organization), "E3E1E2");
    EXPECT_EQ(order(SortBy::ZipCode), "E1E2E3");
    EXPECT_EQ(order(SortBy::DateDue), "E3E1E2");

    params.whichEntries = WhichEntries::DateRange;
    // The range is a single day with the time 900, which is 3 pm. E1 is due at 600, which is 10
    // am, and is found all the same, as only the day counts.
    params.dateFrom = params.dateTo = {1995, 8, 2, 900};
    EXPECT_EQ(order(SortBy::Name), "E1");

    // A custom search that was set up before "Selected" was chosen.
    Select({second});
    Choose(ReportType::Labels);
    params.PrePrint();
    // Set after PrePrint, so that the search is still pending when the report runs. The selection
    // must win, which leaves E2 alone.
    params.customSearchPending = true;
    EXPECT_EQ(order(SortBy::Name), "E2");
}

TEST_F(PanelReports, LabelsStartWhereTheUserSaysAndRepeat)
{
    book.AddAddress("A");
    book.AddAddress("B");
    Choose(ReportType::Labels);
    params.copies = 2;
    // Starting at the third label of the second row skips (2 - 1) * 3 + (3 - 1) = 5 labels. Two
    // copies of each entry fill the next four, and the tenth stays empty.
    params.firstAcross = 3;
    params.firstDown = 2;
    const PdfPage sheet = Print().at(0);
    QStringList labels;
    for (int i = 0; i < 10; ++i)
        labels << sheet.TextIn({188 + i % 3 * 2750, 500 + i / 3 * 1000, 2625, 1000});
    EXPECT_EQ(labels.join(','), ",,,,,A,A,B,B,");
}

TEST_F(PanelReports, EveryStandardFormFillsItsSheet)
{
    // Enough entries to fill the first sheet of a form with up to 31 panels. The names all have
    // two digits, so they print in the order of adding.
    for (int i = 0; i < 31; ++i)
        book.AddAddress(QString("N%1").arg(i + 10), "Ada", FillIn);
    for (const ReportType type : {ReportType::Labels, ReportType::RotaryCards}) {
        const QStringList names = ReadFormNames(DefinitionOf(type));
        ASSERT_FALSE(names.isEmpty());
        for (int position = 0; position < names.size(); ++position) {
            Choose(type);
            const FormDefinition form = params.form = ReadForm(*params.definition, position);
            // The paper is not part of the form and has to follow from its name; on the wrong
            // paper the panels would not lie where they are looked for.
            settings.mode = DeviceMode{names[position].startsWith("A4") ? PaperId::A4 : PaperId::Letter};
            settings.printer = printer.printers[0];
            const PdfPage sheet = Print().at(0);
            for (int i = 0; i < form.across * form.down; ++i) {
                // Panels are counted along a row first. The remainder gives the column and the
                // quotient the row, each stepping by the panel's size and the gap.
                const QRect panel(form.leftMargin + i % form.across * (form.width + form.columnGap),
                                  form.topMargin + i / form.across * (form.height + form.rowGap), form.width,
                                  form.height);
                const QString expected =
                    QString("Ada N%1 Analyst Engines 1 Mill Lane Floor 2 Portland, ME 04101").arg(i + 10);
                // Only the start of the panel's text is compared, since phone numbers may follow
                // the address.
                ASSERT_EQ(sheet.TextIn(panel).left(expected.size()), expected) << names[position].toStdString();
            }
        }
    }
}

TEST_F(PanelReports, LandscapeTurnsAStandardFormButNotTheUsersOwn)
{
    book.AddAddress("A");
    Choose(ReportType::Labels);
    for (const auto& [laser, custom] : {std::pair(true, false), {false, false}, {true, true}}) {
        // Four rows of 2000 with gaps of 100 lie below a top margin of 500. Turned, the foot row
        // comes first, at 11000 - 500 - 3 * 2100 - 2000 = 2200, and its text 250 further in, at
        // 2450. The user's own form keeps its left margin of 156, so its text starts at 406.
        params.form = {2000, 4000, 500, 156, 188, 100, 2, 4, laser, custom};
        settings = {printer.printers[0], DeviceMode{.orientation = Orientation::Landscape}};
        const PdfPage sheet = Print().at(0);
        EXPECT_EQ(sheet.size.width(), 11000) << laser; // a continuous form is cut to whole rows
        // Turned, the first panel is the one that lay at the foot of the upright sheet.
        EXPECT_NEAR(sheet.Find("A").left(), (custom ? 156 : 11000 - 500 - 3 * 2100 - 2000) + 250, 5);
    }
}

TEST_F(PanelReports, MailGoesToTheAddressThatMakesSense)
{
    using enum WhichAddress;
    struct Case
    {
        // One filled field makes an address count as present: here the zip code for work and the
        // country for home.
        bool named, hasWork, hasHome;
        WhichAddress wanted, mailing, merging;
    };
    // A named entry gets the wanted address if it has it and otherwise the other one. The two
    // functions part ways in the last two cases: with no address at all, and for an unnamed entry
    // with only a home address, mail goes to Work and a merge to Home.
    for (const Case& c : {Case{true, true, true, Home, Home, Home}, Case{true, true, false, Home, Work, Work},
                          Case{true, false, true, Work, Home, Home}, Case{true, false, false, Work, Work, Home},
                          Case{false, false, true, Home, Work, Home}}) {
        AddressFields address;
        address.last = c.named ? "Quill" : "";
        address.work.zip = c.hasWork ? "1" : "";
        address.home.country = c.hasHome ? "USA" : "";
        EXPECT_EQ(ChooseMailingAddress(address, c.wanted), c.mailing);
        EXPECT_EQ(ChooseMergeAddress(address, c.wanted), c.merging);
    }
}

TEST_F(PanelReports, AnEmptyFieldLeavesNoGapInAnAddressLine)
{
    AddressFields address;
    address.first = "Dmitri";
    address.last = "Aberman";
    address.work.lines[0] = "76 Kirkencombe Street";
    // There is no city yet, so no comma may stand before the state. The unused address line and
    // the missing parts of the name leave nothing behind either.
    address.work.state = "IL";
    address.work.zip = "60610";
    EXPECT_EQ(BuildAddressLines({}, WhichAddress::Work, Names::Include, address),
              QStringList({"Dmitri Aberman", "76 Kirkencombe Street", "IL 60610"}));
    address.salutation = "Dr.";
    address.initial = "Q";
    address.work.city = "Chicago";
    EXPECT_EQ(BuildAddressLines({}, WhichAddress::Work, Names::Include, address),
              QStringList({"Dr. Dmitri Q Aberman", "76 Kirkencombe Street", "Chicago, IL 60610"}));
}

TEST_F(PanelReports, ACardWithBothAddressesNamesThePersonOnce)
{
    book.AddAddress("Quill", "Ada", FillIn);
    Choose(ReportType::RotaryCards);
    params.whichAddress = WhichAddress::Both;
    // With both addresses the card lists all three numbers, though the count is 1.
    params.phoneCount = 1;
    EXPECT_EQ(PrintedText(),
              "Ada Quill Analyst Engines 1 Mill Lane Floor 2 Portland, ME 04101 9 Elm Row Bath, ME 04530 "
              "Office: (207) 555-0100 Home: (207) 555-0102 Mobile: (207) 555-0103");
}

TEST_F(PanelReports, AQuickPrintOfEnvelopesUsesTheSavedStyleAndItsFeeder)
{
    Select({book.AddAddress("Quill", "Ada", FillIn), book.AddAddress("Zed")});
    book.AddAddress("Unselected");
    // No style has been saved for envelopes yet, so Choose returns false. After WriteStyleSettings
    // below it returns true and brings the saved choices back.
    EXPECT_FALSE(Choose(ReportType::Envelopes));
    params.pageSize = int(PaperId::Envelope10);
    params.whichAddress = WhichAddress::Home;
    params.returnAddress = "Ravelin\r\n1 Fort Road";
    params.omitReturnAddress = false;
    params.useEnvFeeder = true;
    params.WriteStyleSettings(settings);

    ASSERT_TRUE(Choose(ReportType::Envelopes));
    params.PrePrint();
    settings.mode->copies = 2;
    const PdfPages envelopes = Print();
    // Two selected entries in two copies each make four envelopes; the unselected one is not among
    // them.
    ASSERT_EQ(envelopes.size(), 4U);
    EXPECT_EQ(printer.jobs[0].request.bin, PaperBin::EnvelopeFeeder);
    EXPECT_NEAR(envelopes[0].size.width(), 9500, 10);
    EXPECT_NEAR(envelopes[0].size.height(), 4125, 10);
    // The return address is in the top left corner, split at its line end, and the recipient's
    // lies further right and down.
    EXPECT_EQ(envelopes[0].TextIn({0, 0, 4000, 1500}), "Ravelin 1 Fort Road");
    EXPECT_EQ(envelopes[0].TextIn({3500, 1500, 6000, 2000}), "Ada Quill 9 Elm Row Bath, ME 04530");
    // The envelope's paper and feeder were for this job alone and must not stay behind in the
    // shared setup.
    EXPECT_EQ(*ReportExports().RVSHAREDDATA->currentSetup, *ReportExports().RVSHAREDDATA->defaultSetup);
}

TEST_F(PanelReports, TheFeederOfAPreviewIsNotSavedAsThePrintersOwnSource)
{
    Select({book.AddAddress("Quill", "Ada", FillIn)});
    Choose(ReportType::Envelopes);
    params.PrePrint();
    // The feeder is set for this run only. The closed preview keeps the printer's settings alive,
    // and they are then saved with the style, which is the moment when the feeder could slip in.
    params.paperSource = PaperBin::EnvelopeFeeder;
    script.ExpectDialog<QDialog>([](QDialog& preview) { preview.reject(); });
    ASSERT_TRUE(MNReport::RunReport(params, true));
    params.WriteStyleSettings(settings);

    ASSERT_TRUE(Choose(ReportType::Envelopes));
    params.PrePrint();
    Print();
    // The preview was rejected and left no job, so the first job is that of the second run. It has
    // to use the printer's own source again.
    EXPECT_EQ(printer.jobs.at(0).request.bin, PaperBin::Automatic);
}

} // namespace
