/*
 * Checks that report styles, forms and paper handling survive a trip through the settings files,
 * and what is used instead of a missing or damaged value. Most tests choose a report type, change
 * the parameters or the stored text, and choose the type again to read the result. The parameters,
 * the global print settings and the user's settings are shared by these steps, so a value left by
 * one step is still there for the next. Choosing a type starts its parameters afresh, which is why
 * changes must be saved before it.
 */
#include "ReportTest.h"
#include "report/params/SettingsFiles.h"
#include "report/printer/PaperHandlingSettings.h"

namespace {

class Styles : public ReportTest
{
protected:
    void Save() { params.WriteStyleSettings(settings); }

    /// Reads the saved style of the current type after one of its keys was replaced, or removed by an empty list.
    bool ReadWith(const QString& key, const QStringList& items)
    {
        MNUserInitFile file = UserSettings();
        // The section is that of the type in params, so a type must have been chosen before. The
        // edit stays in the settings, and later calls in the same test read the style with it
        // still in place.
        file.SelectSection(params.definition->StyleSection());
        if (items.isEmpty())
            file.DeleteKey(key);
        else
            file.WriteList(key, items);
        return Choose(params.Type());
    }
};

TEST_F(Styles, WhatIsSavedComesBack)
{
    // Nothing is saved yet, so this gives false and the defaults of the type.
    EXPECT_FALSE(Choose(ReportType::PhoneLog));
    EXPECT_EQ(params.include, Include::Incoming);
    params.font = {"Arial", 12, ReportFont::kBoldWeight, true};
    params.pageSize = int(PageFormat::A4);
    params.margins = {125, 1000, 333, 0};
    // The comma, semicolon, number sign and brackets could each be taken for syntax in a settings
    // file. The emptied footer must likewise come back empty and not as a missing key.
    params.title = "Calls, #1; [all]";
    params.footer.clear();
    params.headerJust = Justification::Centered;
    params.amountOfText = AmountOfText::Full;
    params.include = Include::Both;
    params.columns = {FieldKind::CallOrExpenseType, FieldKind::Date};
    params.doubleSided = params.drawBox = true;
    settings = {printer.printers[0], DeviceMode{.orientation = Orientation::Landscape, .bin = PaperBin::ManualFeed}};
    const PrintSettings chosen = settings;
    Save();

    // Fresh objects are read into, so a value that was not stored cannot pass by still being there
    // from before the save.
    ReportParams read(search);
    PrintSettings readSettings;
    ASSERT_TRUE(read.ReadStyleSettings(ReportType::PhoneLog, readSettings));
    // The tuple holds references, so the styles are compared as they are when the comparison runs
    // and nothing is copied.
    const auto fields = [](const ReportParams& style) {
        return std::tie(style.font, style.pageSize, style.margins, style.title, style.header, style.footer,
                        style.headerJust, style.amountOfText, style.include, style.columns, style.doubleSided,
                        style.drawBox);
    };
    EXPECT_TRUE(fields(read) == fields(params));
    EXPECT_EQ(readSettings.printer, chosen.printer);
    EXPECT_EQ(readSettings.mode, chosen.mode);
}

TEST_F(Styles, BadValuesFallBackOneByOne)
{
    Choose(ReportType::AddressList);
    params.title = "Kept";
    Save();
    // The field is taken by reference and stands to the right of &&, so it is compared after
    // ReadWith has read the style again. Swapping the two would test the value of the previous
    // call.
    const auto gives = [&](const char* key, const QStringList& items, const auto& field, const auto& expected) {
        EXPECT_TRUE(ReadWith(key, items) && field == expected) << key << " " << items.join(',').toStdString();
    };
    gives("Number of Phone Numbers", {"7"}, params.phoneCount, 0);
    gives("Pages", {"3"}, params.pages, 1);
    gives("First Across", {"0"}, params.firstAcross, 0);
    gives("First Down", {}, params.firstDown, 1);
    gives("Copies", {"0"}, params.copies, 1);
    gives("Degradation", {"-3"}, params.degradation, Degradation::Critical);
    gives("Sort By", {"zip code"}, params.sortBy, SortBy::ZipCode);
    // An unknown word and a missing key fall back differently: "shoe size" gives Organization, no
    // key at all gives Name. Known words are matched whatever their case.
    gives("Sort By", {"shoe size"}, params.sortBy, SortBy::Organization);
    gives("Sort By", {}, params.sortBy, SortBy::Name);
    gives("Address", {"elsewhere"}, params.whichAddress, WhichAddress::Home);
    gives("Footer Just", {}, params.footerJust, Justification::Left);
    // One unusable item costs only itself: "Priority" is dropped, while the other two keep their
    // order.
    gives("Columns", {"phone", "Priority", "Date"}, params.columns, FieldOrder{FieldKind::Phone, FieldKind::Date});
    gives("Printer", {"Gone", "LPT2:"}, settings.printer, std::nullopt);
    EXPECT_EQ(params.title, "Kept");

    // Without its font the style counts as not saved at all, so even the good title is gone.
    EXPECT_FALSE(ReadWith("FONT", {}));
    EXPECT_EQ(params.title, "");
}

TEST_F(Styles, KeepOnceLeavesTheRunAsItIs)
{
    Choose(ReportType::Labels);
    params.copies = 3;
    params.keepOnce = true;
    params.Init(ReportType::AddressBook);
    // The kept run wins over both calls: the type stays Labels with 3 copies, and the read still
    // reports success. It also uses up the flag, which therefore holds for a single read.
    EXPECT_TRUE(params.ReadStyleSettings(ReportType::AddressBook, settings));
    EXPECT_EQ(params.Type(), ReportType::Labels);
    EXPECT_EQ(params.copies, 3);
    EXPECT_FALSE(params.keepOnce);
}

TEST_F(Styles, TypesWithoutAChoiceOfEntriesHaveFixedOnes)
{
    // None of the fixed choices below is this value, so finding it again proves that the type
    // leaves the choice alone. ZipCode and Full serve in the same way in the other columns.
    constexpr int kUntouched = Include::Finished;
    const struct
    {
        ReportType type;
        int include;
        SortBy sortBy;
        AmountOfText amount;
    } cases[] = {
        {ReportType::ScheduleList, Include::Schedule, SortBy::ZipCode, AmountOfText::Full},
        {ReportType::NotesList, Include::Notes, SortBy::ZipCode, AmountOfText::Full},
        {ReportType::AddressList, Include::Addresses, SortBy::ZipCode, AmountOfText::Full},
        {ReportType::Timeline, Include::Everything, SortBy::DateDue, AmountOfText::Full},
        {ReportType::GlobalList, Include::Everything, SortBy::Name, AmountOfText::Full},
        {ReportType::MailMerge, Include::Addresses, SortBy::ZipCode, AmountOfText::TextOnly},
        {ReportType::PhoneLog, kUntouched, SortBy::ZipCode, AmountOfText::Full},
        {ReportType::AddressBook, kUntouched, SortBy::ZipCode, AmountOfText::Full},
    };
    for (const auto& each : cases) {
        params.Init(each.type);
        // Set after Init, which would otherwise overwrite the marks before ApplyFixedOptions sees
        // them.
        params.include = kUntouched;
        params.sortBy = SortBy::ZipCode;
        params.amountOfText = AmountOfText::Full;
        params.ApplyFixedOptions();
        EXPECT_EQ(std::tuple(params.include, params.sortBy, params.amountOfText),
                  std::tuple(each.include, each.sortBy, each.amount))
            << int(each.type);
    }
}

TEST_F(Styles, AShorterReturnAddressLeavesNoTail)
{
    const auto savedAs = [&](const QString& address) {
        Choose(ReportType::Envelopes);
        params.returnAddress = address;
        Save();
        // Saving empties the optional, so the address returned below has really been read from the
        // settings.
        EXPECT_FALSE(params.returnAddress);
        Choose(ReportType::Envelopes);
        return params.returnAddress.value_or("none");
    };
    // Twenty lines are cut to 16. The next address is cut by length: "One\nTwo\n" is 8 characters
    // once each line break counts as one, and 52 more make 60. In the last, the blank line ends
    // the address. Each is shorter in lines than the one before, whose remaining lines must not
    // show up again.
    EXPECT_EQ(savedAs(QString("x\r\n").repeated(20)), QStringList(16, "x").join('\n'));
    EXPECT_EQ(savedAs("One\r\nTwo\r\n" + QString(60, 'z')), "One\nTwo\n" + QString(52, 'z'));
    EXPECT_EQ(savedAs("One\n\nThree"), "One");
}

TEST_F(Styles, TheWordProcessorNeedsAllItsKeys)
{
    Choose(ReportType::WordProcessor);
    // Quotes, blanks, a backslash and an empty value all have to come back unchanged.
    const WordProcessor mine{"Mine", R"(/opt/my "word"\run)", "", "-m pLETTER"};
    params.wordProcessor = mine;
    Save();
    params.wordProcessor = {};
    EXPECT_TRUE(Choose(ReportType::WordProcessor));
    EXPECT_EQ(params.wordProcessor, mine);
    // One missing key discards the whole entry, so no half of "Mine" is mixed with other values.
    EXPECT_FALSE(ReadWith("Macro", {}));
    EXPECT_NE(params.wordProcessor.name, "Mine");
}

TEST_F(Styles, FormsAreReadFromTheirLists)
{
    // Sizes become thousandths of an inch: 50.8 mm is 2000. The last two numbers are distances
    // from one label to the next, so 2.75 less a width of 2.625 leaves a gap of 125. In "Wide" the
    // impossible margins and distances are replaced and the form is kept; too few items, a zero
    // height or count, or a vast width refuse it and leave the form at its defaults.
    const std::pair<const char*, std::optional<FormDefinition>> cases[] = {
        {"Label,L,in,1,2.625,3,10,0.5,0.188,2.75,1", {{1000, 2625, 500, 188, 125, 0, 3, 10, true, false}}},
        {"Card,L,mm,50.8,101.6,2,4,12.7,6.35", {{2000, 4000, 500, 250, 0, 0, 2, 4, true, false}}},
        {"CUSTOM,d,in,1,2.625,3,8.125,2.75,1.25", {{1000, 2625, 0, 295, 125, 250, 3, 1, false, true}}},
        {"Wide,L,in,1,2,1,1,3,3,9,9", {{1000, 2000, 500, 188, 125, 0, 1, 1, true, false}}},
        {"Short,L,in", {}},
        {"Empty,L,in,1,2,0,5,0,0", {}},
        {"Flat,L,in,0,2,1,5,0,0", {}},
        {"Vast,L,in,1,900000,1,5,0,0", {}}};
    MNUserInitFile file = UserSettings();
    for (const auto& [items, expected] : cases) {
        file.CreateSection("Forms");
        file.WriteList("F", QString(items).split(','));
        FormDefinition form;
        EXPECT_EQ(ReadFormDefinition(file, "Forms", "F", form), expected.has_value()) << items;
        EXPECT_TRUE(form == expected.value_or(FormDefinition())) << items;
    }
}

TEST_F(Styles, TheUsersOwnFormFollowsTheStandardOnes)
{
    const ReportDefinition& labels = DefinitionOf(ReportType::Labels);
    FormDefinition mine{1000, 2625, 400, 200, 125, 50, 3, 9};
    WriteCustomForm(labels, mine);
    // Standard forms are numbered from 0, so their count is the number of the user's own form.
    EXPECT_TRUE(ReadForm(labels, int(ReadFormNames(labels).size())) == mine);

    mine.laser = false;
    WriteCustomForm(labels, mine);
    MNUserInitFile file = UserSettings();
    file.SelectSection("LABELS");
    // A form that is not for a laser printer stores the whole width in place of rows and margins:
    // 3 x 2.625 + 2 x 0.125 = 8.125. The distances follow, 2.625 + 0.125 = 2.75 across and 1 +
    // 0.05 = 1.05 down.
    EXPECT_EQ(file.ReadList("CUSTOM")->join(','), "Custom,D,in,1,2.625,3,8.125,2.75,1.05");
}

TEST_F(Styles, AStandardFormThatCannotBeReadIsTheStandInInTheOptions)
{
    const ReportDefinition& labels = DefinitionOf(ReportType::Labels);
    const FormDefinition mine{1000, 2625, 400, 200, 125, 50, 3, 9};
    WriteCustomForm(labels, mine);
    MNSystemInitFile file = SystemSettings();
    file.SelectSection(labels.sectionName);
    file.WriteList("FORM01", {"Broken", "L", "in"});
    SaveSettings(file);

    // A listed form that cannot be read shows the built-in defaults, whereas ReadForm below turns
    // to the user's form for the same number.
    EXPECT_TRUE(ReadListedForm(labels, 0) == FormDefinition());
    EXPECT_TRUE(ReadListedForm(labels, int(ReadFormNames(labels).size())) == mine);
    EXPECT_TRUE(ReadForm(labels, 0) == mine) << "a quick print falls back on the user's form";
}

TEST_F(Styles, PaperHandlingKeepsWhatFollowsItsFlags)
{
    const PrinterBlock& device = printer.printers[0];
    EXPECT_EQ(ReadPaperHandling(device), PaperHandling());

    MNUserInitFile file = UserSettings();
    file.CreateSection("Paper Handling");
    // Flags may be in lower case and fewer than seven, the rest keeping their defaults. The count
    // must follow a comma, so the 12 after a blank is ignored, and it is held to 0 to 255.
    const std::pair<const char*, PaperHandling> cases[] = {
        {"ft", {.firstSheetOnTop = false, .reprintsSameSide = true}},
        {"TFFFFFT 12", {.printsUpright = true}},
        {"TFFFFFF,-5", {.count = 0}},
        {"TFFTFFF,300 lowmemory", {.printsBothSides = true, .count = 255, .lowMemory = true}}};
    for (const auto& [value, expected] : cases) {
        file.WriteString("Printer,LPT1:", value);
        EXPECT_EQ(ReadPaperHandling(device), expected) << value;
    }
    WritePaperHandling(device, {.secondSheetOnTop = true, .printsOnFront = true, .printsUpright = true});
    // Writing replaces the seven flags and leaves the rest of the text alone: the stored 300
    // stays, though it was read as 255.
    EXPECT_EQ(file.ReadString("Printer,LPT1:"), "TFTFFTT,300 lowmemory");
}

} // namespace
