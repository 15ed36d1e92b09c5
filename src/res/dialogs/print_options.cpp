#include "res/EditControls.h"
#include "res/ToolkitControls.h"
#include "res/ids/Commands.h"
#include "res/ids/PrintOptions.h"
#include "res/ids/ReportStyles.h"
#include "res/ids/Shell.h"

#include <array>

namespace {

using namespace tpl;
using namespace print_options;

constexpr Width kNumberWidth = Width::Chars(7);

Node SearchButton(int id, BmpId picture, CmdId command)
{
    return SmartButton{id, picture, Balloon{StatusTextOf(command)}};
}

Node EntriesGroup(bool withAssigneeAndPriority)
{
    const auto optional = [&](const Node& button) { return withAssigneeAndPriority ? button : button.With(Hidden); };
    const Row search{optional(SearchButton(ByAssignee, Bmp::SearchAssignees, Cmd::SearchByAssignee)),
                     SearchButton(ByCategory, Bmp::SearchCategories, Cmd::SearchByCategory),
                     SearchButton(ByWord, Bmp::SearchWords, Cmd::SearchByWord),
                     optional(SearchButton(ByPriority, Bmp::SearchPriority, Cmd::SearchByPriority)),
                     SearchButton(ByType, Bmp::SearchType, Cmd::SearchByEntryType),
                     SearchButton(ClearCriteria, Bmp::ClearSearch, Cmd::ClearSearch)};
    const Row dates{DateField{FromDate, FromCalendar, Named{"From date"}}, Text{"to"},
                    DateField{ToDate, ToCalendar, Named{"To date"}}, Stretch{}};
    return Group{"", Grid{Row{RadioButton{SelectedEntries, "Selected"}},
                          Row{RadioButton{AllApplicable, "All applicable"}, search},
                          Row{CheckBox{DatedFrom, "Dated From"}, dates}}};
}

Node PageSizeGroup()
{
    return Group{SizeGroup, "Page Si&ze",
                 Column{ComboBox{SizeList, Named{"Size"}, Width::Chars(26), Grows},
                        CheckBox{DoubleSided, "Double Sided Printin&g"}}};
}

Node FontGroup()
{
    return Group{"", Column{Row{Column{Label{FontFace, Width::Chars(16)}, Label{FontStyle}}, Stretch{},
                                Button{FontButton, "&Font"}}}};
}

Node SaveSettingsButton()
{
    return Button{SaveButton, "&Save Settings", Bmp::SaveSettings, Balloon{Str::BalloonSaveReportSettings}};
}

std::array<Node, 3> PrinterButtons()
{
    return {Button{PreviewButton, "Pre&view", Bmp::Preview, Balloon{Str::BalloonPreview}},
            Button{SetupButton, "Pri&nt Setup", Bmp::PrintSetup, Balloon{Str::BalloonPrintSetup}},
            Button{PaperHelpButton, "Pape&r Help", Bmp::PaperHelp, Balloon{Str::BalloonPaperHelp}}};
}

Node CloseButton()
{
    return CancelButton().With(Balloon{Str::CloseThisWindowHint});
}

Node OptionGroup(const char* title = "Sort &by", const char* second = "Organization")
{
    using report_option::First, report_option::Second, report_option::Third, report_option::Fourth;
    return Group{report_option::Group, title,
                 Column{RadioButton{First, "Name"}, RadioButton{Second, second}, RadioButton{Third, "Zip Code"},
                        RadioButton{Fourth, "Date Due"}}};
}

Node AddressGroup(std::initializer_list<Node> more = {})
{
    Column choices{RadioButton{UseWorkAddress, "Work Address"}, RadioButton{UseHomeAddress, "Home Address"}};
    choices.children.insert(choices.children.end(), more);
    return Group{"", choices};
}

DialogTemplate PrintingOptions()
{
    const auto [preview, setup, paperHelp] = PrinterButtons();
    const Frame pages{PageArea,
                      {Dlg::AddressBookPage, Dlg::PhoneBookPage, Dlg::LabelsPage, Dlg::EnvelopesPage,
                       Dlg::RotaryCardsPage, Dlg::CustomReportPage}};
    const Column buttons{Button{Ctl::Ok, "&Print", Bmp::Print, Balloon{Str::BalloonPrint}, Default},
                         preview,
                         CloseButton(),
                         HelpButton(),
                         Gap{},
                         Gap{},
                         SaveSettingsButton(),
                         setup,
                         paperHelp};
    return {Dlg::PrintingOptions, "Printing Options",
            Row{Column{Text{"Sty&le:"}, PictureList{StyleList, Width::Chars(16), Height::Lines(30), GrowsDown}},
                Column{EntriesGroup(true), Row{PageSizeGroup(), FontGroup()}, pages}, buttons}};
}

// It has every control of the ordinary dialog, and hides those that have to do with paper.
DialogTemplate MailMergeOptions()
{
    const Form program{{"Word Pro&cessor", ComboBox{ProgramName, Editable, Width::Chars(20), Limit{20}}},
                       {"&Path", TextEdit{ProgramPath, Width::Chars(40), Limit{515}, Grows}},
                       {"&Options", TextEdit{ProgramOptions, Limit{515}, Grows}},
                       {"&Macro", TextEdit{ProgramMacro, Width::Chars(30), Limit{25}}}};
    Column options{EntriesGroup(false),
                   Group{"", program},
                   Row{OptionGroup("Sort &By", "Company"), AddressGroup()},
                   PictureList{StyleList, Hidden},
                   PageSizeGroup().With(Hidden),
                   FontGroup().With(Hidden),
                   Frame{PageArea, {Dlg::WordProcessorPage}}.With(Hidden)};
    Column buttons{OkButton(), CloseButton(), HelpButton(), Gap{}, Gap{}, SaveSettingsButton()};
    for (const Node& button : PrinterButtons())
        buttons.children.push_back(button.With(Hidden));
    return {Dlg::MailMergeOptions, "External WP Mail Merge Options", Row{options, buttons}};
}

Node BookLayoutGroup(std::initializer_list<Node> more)
{
    Column options{CheckBox{PageBreak, "Page brea&k for every letter"}, CheckBox{LastNameFirst, "Put last name first"},
                   CheckBox{DrawBox, "Box"}};
    options.children.insert(options.children.end(), more);
    return options;
}

DialogTemplate AddressBookPage()
{
    return {Dlg::AddressBookPage, "Address Book",
            Column{Row{OptionGroup(), BookLayoutGroup({})},
                   Form{{"Amount of &Text:", ComboBox{NoteText, Width::Chars(16)}}}}};
}

DialogTemplate PhoneBookPage()
{
    Row counts{RadioButton{AllPhones, "All"}};
    for (int count = 1; count <= kMostPhones; ++count)
        counts.children.push_back(RadioButton{AllPhones + count, QString::number(count)});
    return {
        Dlg::PhoneBookPage, "Phone List",
        Column{Row{OptionGroup(), BookLayoutGroup({CheckBox{NameAndOrganization, "Print Both Name && &Organization"}})},
               // Without its title the radios read only "All" and "1" to "6".
               Group{"Number of Phone Numbers", counts}}};
}

Node InnerMarginsGroup()
{
    // Without its title "Top" and "Left" say neither what they measure nor in what unit.
    return Group{"Margins (inches)", Grid{Row{Text{"Top:"}, RealEdit{InnerTop, kNumberWidth}, Text{"Bottom:"},
                                              RealEdit{InnerBottom, kNumberWidth}},
                                          Row{Text{"Left:"}, RealEdit{InnerLeft, kNumberWidth}, Text{"Right:"},
                                              RealEdit{InnerRight, kNumberWidth}}}};
}

Node FirstPanelGroup(const char* title)
{
    // Without its title "Across" and "Down" would read as counts, not as the place to start at.
    return Group{title,
                 Form{{"Across:", IntEdit{FirstAcross, kNumberWidth}}, {"Down:", IntEdit{FirstDown, kNumberWidth}}}};
}

DialogTemplate LabelsPage()
{
    const Column each{Form{{"C&opies:", IntEdit{LabelCopies, kNumberWidth}}}, CheckBox{Barcodes, "Print Barcodes"}};
    return {Dlg::LabelsPage, "Labels",
            Column{Row{InnerMarginsGroup(), FirstPanelGroup("First Label")}, Row{OptionGroup(), AddressGroup(), each},
                   Row{Button{CustomSize, "&Custom Label Size"}, Stretch{}}}};
}

DialogTemplate RotaryCardsPage()
{
    return {Dlg::RotaryCardsPage, "Rotary Cards",
            Column{Row{InnerMarginsGroup(), FirstPanelGroup("First Card")},
                   Row{OptionGroup(), AddressGroup({RadioButton{UseBothAddresses, "Both Addresses"}})},
                   Row{Button{CustomSize, "&Custom Card Size"}, Stretch{}}}};
}

DialogTemplate EnvelopesPage()
{
    const Group sender{"Re&turn Address",
                       Column{TextBox{ReturnAddress, Named{"Return Address"}, Height::Lines(5), Grows}}};
    const Column options{CheckBox{OmitReturnAddress, "&Omit Return Address"},
                         CheckBox{UseFeeder, "&Use Envelope Feeder"}, CheckBox{Barcodes, "Print Barcodes"}};
    return {Dlg::EnvelopesPage, "Envelopes", Column{sender, Row{OptionGroup(), AddressGroup(), options}}};
}

/// The alignment buttons of the three rows show the same captions, so a screen reader hears each with its row.
Row HeadingRow(const char* caption, const char* row, int edit, int limit, int left, int right, int centered)
{
    const auto aligned = [&](int id, const char* text, const char* side) {
        const QByteArray name = QByteArray(row) + ' ' + side;
        return RadioButton{id, text, Named{name.constData()}};
    };
    return {Text{caption}, TextEdit{edit, Width::Chars(22), Limit{limit}, Grows},
            Radios{Row{aligned(left, "Left", "left"), aligned(right, "Right", "right"),
                       aligned(centered, "Centered", "centered")}}};
}

DialogTemplate CustomReportPage()
{
    const Grid headings{HeadingRow("&Title:", "Title", TitleText, 35, TitleLeft, TitleRight, TitleCentered),
                        HeadingRow("H&eader:", "Header", HeaderText, 60, HeaderLeft, HeaderRight, HeaderCentered),
                        HeadingRow("F&ooter:", "Footer", FooterText, 60, FooterLeft, FooterRight, FooterCentered)};
    // Without its title "Critical" and "Full" mean nothing.
    const Group amount{"Amount of Text",
                       Column{RadioButton{CriticalText, "Critical"}, RadioButton{FullText, "Full"},
                              RadioButton{FullTextPerPage, "Full 1/Page"}, RadioButton{OnlyText, "Text Only"}}};
    const Column layout{Button{MarginsButton, "&Margins"}, Button{ColumnsButton, "&Columns"}};
    return {Dlg::CustomReportPage, "Custom Report", Column{headings, Row{OptionGroup(), amount, layout}}};
}

DialogTemplate WordProcessorPage()
{
    return {Dlg::WordProcessorPage, "External WP Mail Merge", Column{}};
}

DialogTemplate PrintMargins()
{
    using namespace print_margins;
    const Form margins{
        {"&Top", RealEdit{Top}}, {"&Bottom", RealEdit{Bottom}}, {"&Left", RealEdit{Left}}, {"&Right", RealEdit{Right}}};
    // Its title gives the unit of the margins.
    return {Dlg::PrintMargins, "Print Margins", Row{Group{"Margins (inches)", margins}, OkCancelHelp{}}};
}

DialogTemplate ReportColumns()
{
    using namespace report_columns;
    return {
        Dlg::ReportColumns, "Columns Selection",
        Row{Column{Text{"&Omit"}, ListBox{Omitted, Width::Chars(22), Height::Lines(11)}},
            Column{Stretch{}, Button{Add, "&>>", Named{"Include"}}, Button{Remove, "&<<", Named{"Omit"}}, Stretch{}},
            Column{Text{"&Include (in order)"}, DragList{Included, Width::Chars(22), Height::Lines(11)}},
            OkCancelHelp{}}};
}

Node CustomFormFields()
{
    using namespace custom_label;
    const auto pair = [](const char* title, const char* first, const Node& one, const char* second, const Node& other) {
        return Group{title, Grid{Row{Text{first, Width::Chars(8)}, one.With(kNumberWidth)},
                                 Row{Text{second}, other.With(kNumberWidth)}}};
    };
    // Each title is read with its fields. This one gives their unit.
    const Node size = pair("Size (inches)", "Height", RealEdit{LabelHeight}, "Width", RealEdit{LabelWidth});
    // Without it "Top" and "Left" say neither what they measure nor in what unit.
    const Node margins = pair("Sheet Margins (inches)", "Top", RealEdit{TopMargin}, "Left", RealEdit{LeftMargin});
    // Without it "Across" and "Down" would not say that they count the labels.
    const Node number = pair("Number", "Across", IntEdit{Across}, "Down", IntEdit{Down});
    // Without it "Column" and "Row" say neither what they measure nor in what unit.
    const Node gaps = pair("Gaps (inches)", "Column", RealEdit{ColumnGap}, "Row", RealEdit{RowGap});
    const Grid fields{Row{size, margins}, Row{number, gaps}};
    return Row{Column{fields, CheckBox{Laser, "For use on a &Laser Printer"}}, OkCancelHelp{}};
}

DialogTemplate CustomLabel()
{
    return {Dlg::CustomLabel, "Custom Label Settings", CustomFormFields()};
}

DialogTemplate CustomCard()
{
    return {Dlg::CustomCard, "Custom Rotary Card Settings", CustomFormFields()};
}

const DialogTable kDialogs{PrintingOptions, MailMergeOptions, AddressBookPage,  PhoneBookPage,     LabelsPage,
                           RotaryCardsPage, EnvelopesPage,    CustomReportPage, WordProcessorPage, PrintMargins,
                           ReportColumns,   CustomLabel,      CustomCard};

} // namespace
