/*
 * Builds the setup dialogs: database options, dialer setup and preferences, which are frames with
 * exchangeable pages, and four small dialogs that stand alone. OptionsAndPage lays out a frame and
 * lists its pages by dialog id; each page is a template of its own with an empty caption, its
 * content boxed by Page. A page is thus tied to its frame only by its id, which must be the same
 * in the frame's list and in the page's builder. The tables at the end group a frame with its
 * pages.
 */
#include "res/ids/Setup.h"

#include "res/DialogTemplate.h"
#include "res/EditControls.h"
#include "res/MainBarSlots.h"
#include "res/ToolkitControls.h"
#include "res/ids/Pictures.h"

#include <QLocale>

using namespace tpl;

namespace {

constexpr int kPasswordChars = 8;
constexpr int kMonths = 12;
// February has 28 days in a common year, so a day up to 28 exists in whichever month is chosen and
// the two boxes of QuarterStartPage can't form an impossible date.
constexpr int kDaysOfEveryMonth = 28;
constexpr int kBarButtonsInRow = 9;
// Added to the character limit when NumberedEdits sizes an edit: a limit of 12 gives a width of
// 16.
constexpr int kRoomForCapitals = 4;

/// The options list, and beside it the page of the chosen option.
Node OptionsAndPage(const std::vector<DlgId>& pages, std::initializer_list<Node> moreButtons = {})
{
    using namespace options_dialog;
    // The three frames share the ids List and PageArea from options_dialog, and differ in their
    // pages and in the extra buttons, which are handed on to OkCancelHelp.
    return Row{Column{Text{"&Options"}, PictureList{List, Width::Chars(16), Height::Lines(19)}}, Frame{PageArea, pages},
               OkCancelHelp{moreButtons}};
}

/// A page in a titled box that fills the page area.
Node Page(const char* title, Node content)
{
    // The Stretch takes the spare height below the content, so a short page keeps its controls at
    // the top while the box itself grows down. The title is read for access keys, so a literal
    // ampersand has to be doubled.
    return Group{title, Column{std::move(content), Stretch{}}}.With(GrowsDown);
}

/// The edits `first` to `last` in two columns, each with a label made from its number.
Node NumberedEdits(const QString& label, int first, int last, int chars)
{
    // Both ends are included, hence the + 1; the ids between them must be consecutive.
    const int count = last - first + 1;
    Form left;
    Form right;
    // Fills the left column first, then the right: with 8 edits, i = 0 to 3 go left as numbers 1
    // to 4 and i = 4 to 7 go right as 5 to 8. An odd count puts the extra edit on the right, since
    // 5 / 2 is 2.
    for (int i = 0; i < count; ++i)
        (i < count / 2 ? left : right)
            .Add({Text{label.arg(i + 1)}, TextEdit{first + i, Limit{chars}, Width::Chars(chars + kRoomForCapitals)}});
    return Row{left, Gap{}, right};
}

DialogTemplate DatabaseOptionsFrame()
{
    return {Dlg::DatabaseOptions, "Database Options",
            OptionsAndPage({Dlg::PasswordSetup, Dlg::QuarterStart, Dlg::DatabaseMembership, Dlg::DatabaseRights})};
}

DialogTemplate PasswordPage()
{
    using namespace password_setup;
    // Shared by the old, new and verify edits so that they have the same limit; edits with
    // different limits could not hold the same password.
    const auto field = [](int id) { return TextEdit{id, Password, Limit{kPasswordChars}, Width::Chars(16)}; };
    // Sets only the starting state: Verify is greyed together with its label, and the Clear box is
    // both hidden and disabled. "Old" and "Verify" are labels with ids, so they can be reached
    // separately from their edits, while "New" is plain text.
    return {Dlg::PasswordSetup,
            {},
            Page("Database Password", Form{{Label{OldLabel, "Old"}, field(Old)},
                                           {"&New", field(New)},
                                           {Label{VerifyLabel, "Verify", Disabled}, field(Verify).With(Disabled)},
                                           {Gap{}, CheckBox{Clear, "&Clear Password", Hidden, Disabled}}})};
}

DialogTemplate QuarterStartPage()
{
    using namespace quarter_start;
    Items months;
    // QLocale numbers months from 1, so the loop does too, while the list positions start at 0:
    // January is item 0. The C locale gives English names whatever the user's language, in line
    // with the other captions.
    for (int month = 1; month <= kMonths; ++month)
        months.append(QLocale::c().monthName(month));
    Items days;
    // Here too the position is one less than the value: day 1 is item 0 and day 28 is item 27.
    for (int day = 1; day <= kDaysOfEveryMonth; ++day)
        days.append(QString::number(day));
    return {Dlg::QuarterStart,
            {},
            Page("Start of 1st Quarter", Form{{"&Month", ComboBox{Month, months, Width::Chars(14)}},
                                              {"&Day", ComboBox{Day, days, Width::Chars(4)}}})};
}

// The manager, the members and who keeps the shared lists are set up with rvab-setup, so their buttons stay greyed.
DialogTemplate MembershipPage()
{
    using namespace database_membership;
    return {Dlg::DatabaseMembership,
            {},
            Page("Membership", Grid{Row{Button{Manager, "Ma&nager...", Disabled},
                                        Label{ManagerName, "Supervisor", Sunken, Width::Chars(16)}},
                                    Row{Button{Members, "&Members...", Disabled}}})};
}

DialogTemplate RightsPage()
{
    using namespace database_rights;
    const Group access{"&Access by non-members",
                       Column{RadioButton{NoAccess, "None"}, RadioButton{MayView, "View Public Entries"},
                              RadioButton{MayAdd, "Add/Modify/View Public Entries"}}};
    const Group defaults{"&New entry default rights",
                         Column{RadioButton{Private, "Private"}, RadioButton{EveryoneViews, "Viewable by everyone"},
                                RadioButton{EveryoneModifies, "Modifiable by everyone"}}};
    // Select is greyed for the reason given at MembershipPage, and the name beside it is the fixed
    // text "Supervisor".
    return {
        Dlg::DatabaseRights,
        {},
        Page("Rights/Access",
             Column{access, defaults, Text{"Who has rights to add/modify shared assignees and categories?"},
                    Row{Button{SelectEditors, "&Select...", Disabled}, Label{Editors, "Supervisor", Sunken, Grows}}})};
}

DialogTemplate DialerSetupFrame()
{
    // The only frame that passes an extra button; Factory Settings starts disabled.
    return {Dlg::DialerSetup, "Setup Dialer",
            OptionsAndPage(
                {Dlg::AreaCodeSetup, Dlg::ModemSetup, Dlg::DialCodesSetup, Dlg::DdeDialingSetup, Dlg::CallStatusSetup},
                {Button{dialer_setup::FactorySettings, "&Factory Settings", Disabled}})};
}

DialogTemplate AreaCodePage()
{
    using namespace area_code_setup;
    return {Dlg::AreaCodeSetup,
            {},
            Page("Area Code", Column{Text{"Local &Area Code"}, TextEdit{AreaCode, Limit{3}, Width::Chars(6)},
                                     CheckBox{IncludeWhenDialing, "Include when dialing"}})};
}

DialogTemplate ModemPage()
{
    using namespace modem_setup;
    // One width for the combo boxes and the tone edit, so that the right column of the form lines
    // up.
    const Width width = Width::Chars(14);
    // The order of the items fixes their positions: Com1 to Com4 are 0 to 3 and "Use DDE" is 4, so
    // a port inserted before it would shift it. The tone choice has no titled Group, so Radios
    // wraps its two buttons instead.
    const Form choices{
        {"&Com Port", ComboBox{Port, Items{"Com1", "Com2", "Com3", "Com4", "Use DDE"}, width, Grows}},
        {Gap{}, Radios{Row{RadioButton{TouchTone, "Touch Tone"}, RadioButton{Rotary, "Rotary"}}}},
        {"D&ialing Speed", ComboBox{DialingSpeed, Items{"Slow", "Medium", "Fast"}, width, Grows}},
        {"&Wait For Tone", TextEdit{ToneWait, Limit{15}, width, Grows}},
        {"&Baud Rate", ComboBox{BaudRate, Items{"300", "1200", "2400", "9600"}, width, Grows}},
        {"&Parity", ComboBox{ParityChoice, Items{"None", "Odd", "Even", "Space", "Stick"}, width, Grows}}};
    const Row bits{Group{"&Data Bits", Row{RadioButton{SevenBits, "7"}, RadioButton{EightBits, "8"}}},
                   Group{"&Stop Bits", Row{RadioButton{OneStopBit, "1"}, RadioButton{TwoStopBits, "2"}}}};
    return {Dlg::ModemSetup,
            {},
            Page("Modem settings",
                 Column{choices, bits, Text{"&Modem Initialization String"}, TextEdit{InitString, Limit{20}, Grows}})};
}

DialogTemplate DialCodesPage()
{
    using namespace dial_codes_setup;
    // The labels of the two edits have ids of their own, unlike the plain "Default:" text. The
    // default starts as "None", with the button that would change it disabled.
    return {Dlg::DialCodesSetup,
            {},
            Page("Dial Codes",
                 Column{Text{"D&ial Codes"}, ListBox{Codes, Height::Lines(9)},
                        Form{{Label{DescriptionLabel, "&Description"}, TextEdit{Description, Limit{20}, Grows}},
                             {Label{CodeLabel, "&Code"}, TextEdit{Code, Limit{40}, Grows}},
                             {"Default:", Row{Label{DefaultName, "None", Sunken, Width::Chars(24), Grows},
                                              Button{UseAsDefault, "&Use as default", Disabled}}}}})};
}

DialogTemplate DdeDialingPage()
{
    using namespace dde_dialing_setup;
    // For the three short DDE names, which share one limit; the launch command takes up to 59
    // characters and is therefore built separately below.
    const auto field = [](int id) { return TextEdit{id, Limit{19}, Width::Chars(22)}; };
    return {Dlg::DdeDialingSetup,
            {},
            Page("DDE Dialing",
                 Column{Text{"DDE &Server Name"}, field(Server), Gap{}, CheckBox{Launch, "Launch Server If &Necessary"},
                        Text{"&Launch Command"}, TextEdit{LaunchCommand, Limit{59}, Grows}, Gap{},
                        Form{{"&Voice Mail Destination", field(VoiceMailDestination)},
                             {"O&utside Number", field(OutsideNumber)}}})};
}

DialogTemplate CallStatusPage()
{
    using namespace call_status_setup;
    Form labels;
    // LastLabel is included. The digit doubles as the access key: id FirstLabel + 2 gives "&3:",
    // so key 3 leads to the third edit. That holds for up to nine labels, as "&10:" would make 1
    // the key a second time.
    for (int id = FirstLabel; id <= LastLabel; ++id)
        labels.Add({Text{QString("&%1:").arg(id - FirstLabel + 1)}, TextEdit{id, Limit{25}, Width::Chars(30)}});
    // Both notes, 78 and 71 characters long, exceed the width of 48, so two lines are reserved for
    // each.
    const auto note = [](const char* text) { return Text{text, Wraps, Width::Chars(48), Height::Lines(2)}; };
    return {Dlg::CallStatusSetup,
            {},
            Page("Call Status Setup",
                 Column{note("Use this section to change the labels associated with the eight status values."), labels,
                        note("Changing a label will change all entries assigned to that status value.")})};
}

DialogTemplate PreferencesFrame()
{
    return {Dlg::Preferences, "Preferences",
            OptionsAndPage({Dlg::DateTimeOptions, Dlg::AlarmOptions, Dlg::MiscellaneousOptions, Dlg::ScreenFonts,
                            Dlg::ButtonBarSetup})};
}

DialogTemplate DateTimePage()
{
    using namespace date_time_options;
    // The doubled && shows as one ampersand; a single one would be taken as an access key mark.
    // The two date captions are the same day written in each format, so they serve as samples.
    return {Dlg::DateTimeOptions,
            {},
            Page("Date && Time Options",
                 Column{Group{"&Date Format",
                              Column{RadioButton{MonthFirst, "Jul 19, 1995"}, RadioButton{DayFirst, "19 Jul 1995"}}},
                        Group{"&Time Format",
                              Column{RadioButton{StandardTime, "Standard"}, RadioButton{MilitaryTime, "Military"}}},
                        Group{"&Calendar Week",
                              Column{RadioButton{SundayFirst, "Sun - Sat"}, RadioButton{MondayFirst, "Mon - Sun"}}}})};
}

DialogTemplate AlarmsPage()
{
    using namespace alarm_options;
    return {Dlg::AlarmOptions,
            {},
            Page("Alarm Settings",
                 Column{Form{{"&Snooze Interval", IntEdit{Snooze}}, {"&Audio Repeat Interval", IntEdit{AudioRepeat}}},
                        CheckBox{AutoSnooze, "AutoSnoo&zing"}})};
}

DialogTemplate MiscellaneousPage()
{
    using namespace miscellaneous_options;
    return {Dlg::MiscellaneousOptions,
            {},
            Page("&Miscellaneous",
                 Column{CheckBox{ErrorBell, "Error Bell"}, CheckBox{DisplayCategory, "Display Category"}})};
}

DialogTemplate ScreenFontsPage()
{
    using namespace screen_fonts;
    // The labels start without text: the template only reserves a sunken field for each font name.
    const auto name = [](int id) { return Label{id, Sunken, Width::Chars(36), Grows}; };
    return {Dlg::ScreenFonts,
            {},
            Page("Fonts", Grid{Row{Button{ChooseViewsFont, "Views"}, name(ViewsFontName)},
                               Row{Button{ChooseTextFont, "Text Field"}, name(TextFontName)}})};
}

// Takes the slots from firstSlot up to but not including endSlot; endSlot may thus be the size of
// kMainBarSlots, but no more.
Node BarButtons(std::size_t firstSlot, std::size_t endSlot)
{
    Grid buttons;
    for (std::size_t slot = firstSlot; slot < endSlot; ++slot) {
        // Counts from firstSlot, not from 0, so each block starts a row of its own: with firstSlot
        // 5, slots 5 to 13 fill the first row and slot 14 opens the second. The first pass gives 0
        // and adds a row, so back() below never meets an empty grid.
        if ((slot - firstSlot) % kBarButtonsInRow == 0)
            buttons.children.push_back(Row{});
        const MainBarSlot& button = kMainBarSlots[slot];
        // The id comes from the slot's place in the whole table, not in its block, so the buttons
        // of the Views and Actions blocks can't share an id. Reordering kMainBarSlots moves the
        // ids with it.
        buttons.children.back().children.push_back(
            SetupBarButton{button_bar_setup::FirstButton + static_cast<int>(slot), button.picture,
                           Balloon{StatusTextOf(button.command)}});
    }
    return Row{buttons, Stretch{}};
}

DialogTemplate ButtonBarPage()
{
    using namespace button_bar_setup;
    // The two BarButtons calls meet at kMainBarViewSlots, so each slot appears exactly once: the
    // views first, then the actions up to the end of the table.
    return {Dlg::ButtonBarSetup,
            {},
            Page("Button Bar",
                 Column{Label{Explanation,
                              "Lighted buttons will appear on the button bar.  Click a button to change its state.",
                              Wraps, Width::Chars(46), Height::Lines(2)},
                        Gap{}, Label{ViewsLabel, "Views:"}, BarButtons(0, kMainBarViewSlots), Gap{},
                        Label{ActionsLabel, "Actions:"}, BarButtons(kMainBarViewSlots, kMainBarSlots.size())})};
}

DialogTemplate StartupScreen()
{
    using namespace startup_screen;
    // The search box stands outside the group because it is a separate setting, not a fourth way
    // to start.
    return {Dlg::StartupScreen, "Startup Screen",
            Row{Column{Group{"How should Ravelin AddressBook look initially?",
                             Column{RadioButton{SaveCurrentViews, "Save &Current Views"},
                                    RadioButton{SaveViewsAtExit, "Save Views at &Exit"},
                                    RadioButton{UseStartupScreen, "Use &Startup Screen"}}},
                       CheckBox{IncludeSearch, "&Include Search When Saving"}},
                OkCancelHelp{}}};
}

DialogTemplate SaveSettings()
{
    using namespace save_settings;
    // Yes and No keep the ids of OK and Cancel, so the dialog is accepted or dismissed as usual
    // under other captions. The %s is still a placeholder in the template; the text has to be
    // completed through the Question label.
    return {Dlg::SaveSettings, "Save Settings",
            Column{Row{Picture{ViewIcon}, Gap{},
                       Column{Label{Question, "Save current settings as default for %s?"},
                              CheckBox{IncludeSearch, "&Include Search"}}},
                   Gap{},
                   ButtonRow{Button{Ctl::Ok, "&Yes", Bmp::Yes, Default}, Button{Ctl::Cancel, "&No", Bmp::No},
                             HelpButton()}}};
}

DialogTemplate CustomFieldsSetup()
{
    using namespace custom_fields_setup;
    // Both tabs share a single set of edits: NumberedEdits is called once, so the ids FirstName to
    // LastName serve Address and Phone Call alike, and what the edits show has to follow the
    // chosen tab.
    return {Dlg::CustomFieldsSetup, "Setup Custom Field Labels",
            Row{TabbedPanel{DialogTabs{Tabs, Items{"Address", "Phone Call"}},
                            NumberedEdits("Field #%1", FirstName, LastName, 12)},
                OkCancelHelp{}}};
}

DialogTemplate ExpenseTypesSetup()
{
    using namespace expense_types_setup;
    return {Dlg::ExpenseTypesSetup, "Setup Expense Types",
            Row{NumberedEdits("Type #%1", FirstLabel, LastLabel, 24), OkCancelHelp{}}};
}

// Each of the three frame tables starts with the frame, followed by its pages in the order of the
// frame's own list.
const DialogTable kDatabaseOptions{DatabaseOptionsFrame, PasswordPage, QuarterStartPage, MembershipPage, RightsPage};
const DialogTable kDialerSetup{DialerSetupFrame, AreaCodePage,   ModemPage,
                               DialCodesPage,    DdeDialingPage, CallStatusPage};
const DialogTable kPreferences{PreferencesFrame,  DateTimePage,    AlarmsPage,
                               MiscellaneousPage, ScreenFontsPage, ButtonBarPage};
const DialogTable kSmallDialogs{StartupScreen, SaveSettings, CustomFieldsSetup, ExpenseTypesSetup};

} // namespace
