// The print commands, from the menu through the options dialog to what is on the paper.
#include "AppTest.h"
#include "res/ids/PaperTest.h"
#include "res/ids/PrintOptions.h"
#include "res/ids/Printing.h"
#include "res/ids/ReportStyles.h"
#include "rvos/Clock.h"
#include "rvos/File.h"
#include "support/Desktop.h"
#include "support/TestPrinter.h"
#include "ui/Dialog.h"
#include "ui/buttons/SmartButton.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFontDialog>
#include <QListWidget>

#include <map>
#include <set>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

using namespace print_options;

// The values are the rows of the style list, so their order must match the list's.
enum Style { AddressBook, PhoneBook, Labels, Envelopes, RotaryCards, AddressList, PhoneLog };
using Act = std::function<void(MNDialog&)>;

void ChooseStyle(MNDialog& dialog, Style style)
{
    // Settle() lets the dialog change over to the options of the new style before they are used.
    dialog.Control<QListWidget>(StyleList).setCurrentRow(style);
    Settle();
}

// Picks the item with the keyboard, as a user would: index 2 is Home, Down, Down. The keys go to
// whatever has the focus, so the dialog must be active and the list focused first.
void ChooseItem(MNDialog& dialog, int list, int index)
{
    Activate(dialog);
    dialog.FocusControl(list);
    PressKey(Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        PressKey(Qt::Key_Down);
}

// Clicks the buttons in the given order. They are captured by value, because the step runs later,
// when the dialog opens.
Act Clicking(std::vector<int> buttons)
{
    return [buttons](MNDialog& dialog) {
        for (const int button : buttons)
            Click(dialog, button);
    };
}

Act Typing(int id, const QString& text)
{
    return [=](MNDialog& dialog) { TypeInto(dialog, id, text); };
}

class PrintCommands : public AppTest
{
protected:
    void SetUp() override
    {
        printer.capabilities->writesFiles = true; // so that sideways sheets are read as they are seen
        Start();
        // Names, companies and zip codes sort differently: Quill comes before Zed, but Engines
        // after Anvils and 04101 after 03101. A changed sort order therefore shows on the page.
        quill = AddPerson("Quill", "Ada", "Engines", "04101", {1995, 7, 3, 0});
        zed = AddPerson("Zed", "Bo", "Anvils", "03101", {1995, 7, 19, 0});
        // One call of each direction, so that the phone log has something to list and to tell
        // apart.
        for (const bool incoming : {true, false}) {
            Add(EntryType::PhoneCall, [&](EntryRecord& record) {
                record.call.party = incoming ? "Caller" : "Callee";
                record.call.incoming = incoming;
            });
        }
    }

    EntryId AddPerson(const QString& last, const QString& first, const QString& company, const QString& zip,
                      un_date_time due)
    {
        return AddAddress(last, [&](EntryRecord& record) {
            record.date = due;
            record.notes.text = "Likes tea\nand cake";
            record.address.first = first;
            record.address.company = company;
            // Work and home differ in every part but the state, and one of the phones is left out,
            // so that the options for addresses and phones have a visible effect.
            record.address.work = {{"1 Mill Lane"}, "Portland", "ME", zip, ""};
            record.address.home = {{"9 Elm Row"}, "Bath", "ME", "04530", ""};
            record.address.phones[0].number = "2075550100";
            record.address.phones[2].number = "2075550102";
        });
    }

    void Expect(DlgId id, const Act& act)
    {
        // The cast is unchecked, so the id must belong to an MNDialog. Other dialogs are expected
        // through script directly.
        script.ExpectDialog(id, [act](QDialog& dialog) { act(static_cast<MNDialog&>(dialog)); });
    }

    PdfPages Print(Style style, const Act& act = {})
    {
        // Capturing by reference is all right here, as the dialog is answered inside Printed(),
        // before this call returns. The step presses Ok itself, so act must leave the dialog open.
        Expect(Dlg::PrintingOptions, [&](MNDialog& dialog) {
            ChooseStyle(dialog, style);
            if (act)
                act(dialog);
            Click(dialog, Ctl::Ok);
        });
        return Printed(Cmd::Print);
    }

    PdfPages Printed(CmdId command)
    {
        // Old jobs are cleared first, so the pages returned are those of this command, or none if
        // it printed nothing.
        printer.jobs.clear();
        Run(command);
        return printer.jobs.empty() ? PdfPages() : printer.jobs.back().pages;
    }

    // The two first names tell the entries apart, so the result shows who was printed, how often
    // and in what order.
    static QStringList Names(const PdfPages& pages) { return WordsLike(pages, "Ada|Bo"); }

    /// Every word with its place.
    static QString Picture(const PdfPages& pages)
    {
        // A word "Ada" at 100,200 becomes "Ada@100,200 ", and each page ends in a bar, so a moved
        // page break changes the text too. Lines and boxes do not appear in it; an option shows by
        // adding, removing or moving words.
        QString picture;
        for (const PdfPage& page : pages) {
            for (const PdfWord& word : page.words)
                picture += QString("%1@%2,%3 ").arg(word.text).arg(word.box.x()).arg(word.box.y());
            picture += "| ";
        }
        return picture;
    }

    // Stands at 19 July 1995, 9:30, the day on which Zed is due; the last number is the time in
    // minutes, 570. It keeps the dates offered by the dialogs from depending on the day of the
    // test.
    ManualClock clock{{1995, 7, 19, 9 * 60 + 30}};
    TestPrinter printer;
    EntryId quill = kNoEntry;
    EntryId zed = kNoEntry;
};

TEST_F(PrintCommands, EveryOptionChangesThePage)
{
    using namespace report_option;
    // Each button is clicked alone, in a print of its own, never together with the others.
    const std::map<Style, std::vector<int>> buttons{
        {AddressBook, {Second, Third, PageBreak, LastNameFirst, DrawBox, DoubleSided}},
        {PhoneBook, {Second, AllPhones + 1, NameAndOrganization, PageBreak, LastNameFirst, DrawBox}},
        {Labels, {Third, UseHomeAddress}},
        {Envelopes, {Second, UseHomeAddress}},
        {RotaryCards, {UseHomeAddress, UseBothAddresses}},
        {AddressList,
         {Second, HeaderLeft, HeaderCentered, FooterLeft, FooterRight, FullText, FullTextPerPage, OnlyText}},
        {PhoneLog, {Second, Third}}};
    // A multimap, since a style has many changes. It keeps them grouped by style, and within a
    // style in the order in which they were added.
    std::multimap<Style, Act> changes{{AddressBook, [](MNDialog& dialog) { ChooseItem(dialog, NoteText, 0); }},
                                      {AddressBook, [](MNDialog& dialog) { ChooseItem(dialog, NoteText, 2); }},
                                      {Labels, Typing(InnerTop, "0.1")},
                                      {Labels, Typing(InnerLeft, "0.5")},
                                      {Labels, Typing(InnerRight, "1.6")},
                                      {Labels, Typing(InnerBottom, "0.4")},
                                      {RotaryCards, Typing(FirstAcross, "2")},
                                      {RotaryCards, Typing(FirstDown, "2")},
                                      {AddressList, Typing(TitleText, "Friends")},
                                      {AddressList, Typing(HeaderText, "Top")},
                                      {AddressList, Typing(FooterText, "Foot")}};
    for (const auto& [style, ids] : buttons) {
        changes.emplace(style, [](MNDialog& dialog) { ChooseItem(dialog, SizeList, 1); });
        for (const int id : ids)
            changes.emplace(style, Clicking({id}));
    }

    std::map<Style, std::set<QString>> seen;
    for (const auto& [style, change] : changes) {
        // Before the first change of a style, its page without changes is recorded.
        if (seen[style].empty())
            seen[style].insert(Picture(Print(style)));
        // insert() fails for a picture seen before, so a change must differ from the plain page
        // and from every other change of its style. Labels have four typed margins, one size and
        // two buttons, which makes eight different pictures with the plain one. If the earlier
        // changes passed, the number in the message is the position of the failing one, counted
        // from 1.
        EXPECT_TRUE(seen[style].insert(Picture(Print(style, change))).second)
            << "style " << style << ", change " << seen[style].size();
    }
}

TEST_F(PrintCommands, ClosingThePreviewBringsTheOptionsBackAsTheyWere)
{
    Expect(Dlg::PrintingOptions, [](MNDialog& dialog) {
        // Nothing is selected yet, so printing the selected entries cannot be offered.
        EXPECT_FALSE(dialog.Control(SelectedEntries).isEnabled());
        EXPECT_EQ(dialog.ControlText(FontStyle), "Normal, 10 Point");
        ChooseStyle(dialog, PhoneBook);
        ChooseItem(dialog, SizeList, 5);
        TypeInto(dialog, FromDate, "7/3/95");
        Clicking({DrawBox, PreviewButton})(dialog);
    });
    script.ExpectDialog<QDialog>([](QDialog& preview) { preview.reject(); });
    // The second visit must find everything set in the first. The font has gone from 10 to 6
    // points with the smaller page, and typing a date has also ticked the box beside it.
    Expect(Dlg::PrintingOptions, [](MNDialog& dialog) {
        EXPECT_EQ(dialog.Control<QListWidget>(StyleList).currentRow(), PhoneBook);
        EXPECT_EQ(dialog.ControlText(SizeList), "3 × 5 in");
        EXPECT_EQ(dialog.ControlText(FontStyle), "Normal, 6 Point");
        EXPECT_TRUE(dialog.IsChecked(DrawBox) && dialog.IsChecked(DatedFrom));
        Click(dialog, Ctl::Ok);
    });
    // Ada is dated 3 July and Bo 19 July. A first date without a last one stands for that single
    // day, so Bo is not printed.
    EXPECT_THAT(Names(Printed(Cmd::Print)), ElementsAre("Ada"));
}

TEST_F(PrintCommands, ScreenReadersReadTheSizesGroupByTheTitleOfTheStyle)
{
    Print(Labels, [](MNDialog& dialog) {
        // The group is shared by the styles, so its accessible name has to change with the one
        // chosen.
        QAccessibleInterface* sizes = QAccessible::queryAccessibleInterface(&dialog.Control(SizeGroup));
        EXPECT_EQ(sizes->text(QAccessible::Name), "Label Sizes");
    });
}

TEST_F(PrintCommands, TheSelectionAndTheDatesChooseTheEntries)
{
    const auto dated = [this](const QString& from, const QString& to) {
        return Names(Print(AddressBook, [&](MNDialog& dialog) {
            TypeInto(dialog, FromDate, from);
            TypeInto(dialog, ToDate, to);
        }));
    };
    // Ticking the box without typing takes the date offered, which is the clock's day, and only Bo
    // is due then.
    EXPECT_THAT(Names(Print(AddressBook, Clicking({DatedFrom}))), ElementsAre("Bo"));
    EXPECT_THAT(dated("7/3/95", "7/19/95"), ElementsAre("Ada", "Bo"));
    // Dates in the wrong order are not swapped, which would print both. Just the entry of the
    // earlier day, typed last, comes out.
    EXPECT_THAT(dated("7/19/95", "7/3/95"), ElementsAre("Ada"));

    Select({zed});
    // With entries selected, the selection decides what is printed and the searches are greyed.
    // AllApplicable, below, sets the selection aside.
    const auto expectNoSearch = [](MNDialog& dialog) { EXPECT_FALSE(dialog.Control(ByWord).isEnabled()); };
    EXPECT_THAT(Names(Print(Labels, expectNoSearch)), ElementsAre("Bo"));
    EXPECT_THAT(Names(Print(Labels, Clicking({SaveButton, AllApplicable}))), ElementsAre("Ada", "Bo"));
}

TEST_F(PrintCommands, TheStyleFollowsTheCurrentViewAndIsTheAddressBookWithoutOne)
{
    const auto offered = [this] {
        // Filled in while the dialog is answered; -1 would mean that it was never shown.
        int row = -1;
        Expect(Dlg::PrintingOptions, [&row](MNDialog& dialog) {
            const auto& styles = dialog.Control<QListWidget>(StyleList);
            row = styles.currentRow();
            EXPECT_EQ(dialog.Control(PageArea).accessibleName(), styles.currentItem()->text())
                << "what a screen reader calls the page of options";
            Click(dialog, Ctl::Ok);
        });
        return std::pair(row, Names(Printed(Cmd::Print)));
    };
    Run(Cmd::ViewPhoneLog);
    EXPECT_EQ(offered().first, PhoneLog);

    ASSERT_TRUE(app->Views().CloseAllViews());
    // With no view there is no list to follow, so the first style is offered and all addresses are
    // printed.
    EXPECT_EQ(offered(), std::pair(static_cast<int>(AddressBook), QStringList{"Ada", "Bo"}));
}

TEST_F(PrintCommands, ACallStatusChosenAfterAPreviewIsApplied)
{
    Expect(Dlg::PrintingOptions, [](MNDialog& dialog) {
        ChooseStyle(dialog, PhoneLog);
        // Only the picture tells of the call status; the balloon is the one of the style before.
        EXPECT_EQ(dialog.Control<MNSmartButton>(ByType).Balloon(), StatusTextOf(Cmd::CustomSearch));
        Click(dialog, PreviewButton);
    });
    script.ExpectDialog<QDialog>([](QDialog& preview) { preview.reject(); });
    // The dialog that returns after the preview must still act on the button, or the log would be
    // printed with both calls.
    Expect(Dlg::PrintingOptions, [](MNDialog& dialog) {
        Click(dialog, ByType);
        EXPECT_TRUE(dialog.Control<MNSmartButton>(ByType).IsLatched());
        Click(dialog, Ctl::Ok);
    });
    script.ExpectDialog<QDialog>([](QDialog& statuses) {
        const QList<QCheckBox*> boxes = statuses.findChildren<QCheckBox*>();
        // Ticks the last status alone. Neither call has it, so the search leaves nothing and a
        // message takes the place of a print.
        for (QCheckBox* box : boxes)
            box->setChecked(box == boxes.last());
        statuses.accept();
    });
    script.ExpectMessage(Str::NothingToPrint);
    EXPECT_TRUE(Printed(Cmd::Print).empty());
}

TEST_F(PrintCommands, ColumnsMarginsAndFontReachTheList)
{
    const PdfPages pages = Print(PhoneLog, [this](MNDialog& dialog) {
        // These steps are queued from within the options dialog, in the order in which the three
        // buttons open their dialogs further down.
        Expect(Dlg::ReportColumns, [](MNDialog& columns) {
            columns.Control<QListWidget>(report_columns::Included).setCurrentRow(1);
            Clicking({report_columns::Remove, Ctl::Ok})(columns);
        });
        Expect(Dlg::PrintMargins, [](MNDialog& margins) {
            // The tab leaves the field and so has its text read: "wide" is no number and becomes
            // 0.
            TypeInto(margins, print_margins::Top, "wide\t");
            EXPECT_EQ(margins.ControlText(print_margins::Top).toDouble(), 0);
            TypeInto(margins, print_margins::Left, "1.5\n");
        });
        script.ExpectDialog<QFontDialog>([](QFontDialog& fonts) {
            fonts.setCurrentFont(QFont(fonts.currentFont().family(), 12, QFont::Bold));
            static_cast<QDialog&>(fonts).accept();
        });
        Clicking({ColumnsButton, MarginsButton, FontButton})(dialog);
        EXPECT_EQ(dialog.ControlText(FontFace), "Times New Roman");
        EXPECT_EQ(dialog.ControlText(FontStyle), "Bold, 12 Point");
    });
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_THAT(pages[0].Text().toStdString(), HasSubstr("Date Elapsed Time Status"));
    // Places on the page are in thousandths of an inch, so a left margin of 1.5 puts the first
    // column at 1500, with 20 of tolerance.
    EXPECT_NEAR(pages[0].Find("Date").left(), 1500, 20);
}

TEST_F(PrintCommands, QuickLabelsAskUntilTheirSettingsAreSaved)
{
    const SoundRecorder sounds;
    // Columns and rows count from 0, in thousandths of an inch. Columns are 2750 apart and labels
    // 2625 wide, leaving a gap of 125: label(2, 1) starts at 188 + 5500 = 5688 across and 500 +
    // 1000 = 1500 down.
    const auto label = [](int across, int down) { return QRect(188 + 2750 * across, 500 + 1000 * down, 2625, 1000); };
    Run(Cmd::ViewAddressList);
    Select({quill, zed});
    script.ExpectMessage(Str::QuickPrintNeedsSettings);
    Expect(Dlg::PrintingOptions, [](MNDialog& dialog) {
        Click(dialog, CustomSize);
        EXPECT_EQ(dialog.ControlText(SizeList), "Custom");
        TypeInto(dialog, LabelCopies, "2");
        TypeInto(dialog, FirstAcross, "0\t"); // a first label of 0 is taken as it is
        EXPECT_EQ(dialog.ControlText(FirstAcross), "0");
        TypeInto(dialog, FirstAcross, "3");
        TypeInto(dialog, FirstDown, "2");
        Clicking({SaveButton, Ctl::Ok})(dialog);
    });
    Expect(Dlg::CustomLabel, [](MNDialog& form) {
        using namespace custom_label;
        // Unlike the first label's position, a sheet cannot have 0 labels across, so the form
        // corrects it to 1.
        TypeInto(form, Across, "0\t");
        EXPECT_EQ(form.ControlText(Across), "1");
        for (const auto& [id, text] : {std::pair{LabelHeight, "1"}, {LabelWidth, "2.625"}, {Across, "3"}, {Down, "10"}})
            TypeInto(form, id, text);
        Click(form, Ctl::Ok);
    });

    PdfPages pages = Printed(Cmd::PrintLabels);
    EXPECT_THAT(Names(pages), ElementsAre("Ada", "Ada", "Bo", "Bo"));
    // The dialog counts from 1, so third across and second down is label(2, 1) here.
    EXPECT_TRUE(label(2, 1).contains(pages.at(0).Find("Quill")));
    // No dialog is expected this time, as the settings were saved. The starting position is not
    // among them: Quill's two copies take the first two labels of the sheet and Zed starts on the
    // third.
    pages = Printed(Cmd::PrintLabels);
    EXPECT_TRUE(label(0, 0).contains(pages.at(0).Find("Quill")));
    EXPECT_TRUE(label(2, 0).contains(pages.at(0).Find("Zed")));
}

TEST_F(PrintCommands, EnvelopesKeepTheirSizeFeederAndReturnAddress)
{
    Run(Cmd::ViewAddressList);
    Select({quill});
    Print(Envelopes, [](MNDialog& dialog) {
        ChooseItem(dialog, SizeList, 2);
        dialog.SetControlText(ReturnAddress, "Sender\nStreet\nTown\nLand");
        Clicking({OmitReturnAddress, SaveButton})(dialog);
    });
    EXPECT_EQ(printer.jobs.at(0).request.bin, PaperBin::ManualFeed);
    Print(Envelopes, [](MNDialog& dialog) {
        // Works on the text that the dialog brings back from the first visit and drops its fourth
        // line, "Land".
        dialog.SetControlText(ReturnAddress, dialog.ControlText(ReturnAddress).section('\n', 0, 2));
        Clicking({UseFeeder, SaveButton})(dialog);
    });

    // Prints without a dialog from what was saved. The size was chosen in the first visit alone,
    // and its width of 9.5 inches is still in force, as is the feeder from the second.
    const PdfPages pages = Printed(Cmd::PrintEnvelopes);
    EXPECT_EQ(printer.jobs.at(0).request.bin, PaperBin::EnvelopeFeeder);
    EXPECT_NEAR(pages.at(0).size.width(), 9500, 10);
    EXPECT_THAT(pages.at(0).Text().toStdString(), HasSubstr("Sender Street Town Ada Quill"));
    Print(Envelopes, [](MNDialog& dialog) { EXPECT_TRUE(dialog.IsChecked(UseFeeder)); });
}

TEST_F(PrintCommands, PaperHelpIsForPagesOnLetterSheets)
{
    Print(AddressBook, [this](MNDialog& dialog) {
        Expect(Dlg::PaperInstructions, Clicking({Ctl::Ok}));
        Click(dialog, PaperHelpButton);
        // Changes to a size for which there are no instructions: the same button must now answer
        // with a message instead of the dialog.
        ChooseItem(dialog, SizeList, 7);
        script.ExpectMessage(Str::NoPaperInstructions);
        Click(dialog, PaperHelpButton);
    });
}

TEST_F(PrintCommands, MailMergeStartsTheProgramAndRemembersIt)
{
    // Keeps a list of the programs started and their arguments, which is compared below.
    LaunchRecorder launches;
    Select({zed});
    Expect(Dlg::MailMergeOptions, [](MNDialog& dialog) {
        ChooseItem(dialog, ProgramName, 2);
        TypeInto(dialog, ProgramPath, "/opt/writer");
        Clicking({UseHomeAddress, Ctl::Ok})(dialog);
    });
    Run(Cmd::MailMerge);
    EXPECT_THAT(launches.programs, ElementsAre(ElementsAre("/opt/writer", "/R", testing::_)));
    QByteArray data;
    ASSERT_OK(RvosReadFile(installation.FilesPath() + "address.dat", data));
    // The data file holds the selected entry alone, with the home address chosen in the dialog.
    EXPECT_THAT(data.toStdString(), testing::AllOf(HasSubstr("Zed"), HasSubstr("Elm Row"), Not(HasSubstr("Quill"))));

    // The dialog reopens on the program used last. Moving up to its neighbour shows that one's
    // macro, and moving back down must bring the typed path again, so the path belongs to its
    // program.
    Expect(Dlg::MailMergeOptions, [](MNDialog& dialog) {
        dialog.FocusControl(ProgramName);
        PressKey(Qt::Key_Up);
        EXPECT_EQ(dialog.ControlText(ProgramMacro), "/M-pRVAWPMM");
        PressKey(Qt::Key_Down);
        EXPECT_EQ(dialog.ControlText(ProgramPath), "/opt/writer");
        Click(dialog, Ctl::Cancel);
    });
    Run(Cmd::MailMerge);
}

} // namespace
