// Ids of the dialogs of the Setup menu, and of Save Settings.
#pragma once

#include "res/Ids.h"

namespace Str {

// The captions of the options lists
inline constexpr StrId OptionPassword{34200};
// Bmp has the same fourteen Option names, but the numbers do not correspond: this one is 34201
// here and 3570 there. A report style shares one number between name and picture; an option does
// not, so both ids have to be given.
inline constexpr StrId OptionQuarterStart{34201};
inline constexpr StrId OptionMembership{34202};
inline constexpr StrId OptionRights{34203};
// The captions up to here belong to the database options. From here to OptionCallStatus they are
// the dialer's, and from OptionDateTime on those of the preferences.
inline constexpr StrId OptionAreaCode{34204};
inline constexpr StrId OptionModem{34205};
inline constexpr StrId OptionDialCodes{34206};
inline constexpr StrId OptionDdeDialing{34207};
inline constexpr StrId OptionCallStatus{34208};
inline constexpr StrId OptionDateTime{34209};
inline constexpr StrId OptionAlarms{34210};
inline constexpr StrId OptionMiscellaneous{34211};
inline constexpr StrId OptionScreenFonts{34212};
inline constexpr StrId OptionButtonBar{34213};

inline constexpr StrId PasswordVerificationFailed{34220};
inline constexpr StrId ToneWaitSeconds{34221};
inline constexpr StrId UnusedSharedDialCode{34222};
inline constexpr StrId FontAndSize{34223};

// What was being done when something failed
inline constexpr StrId ReadingSetup{34230};
inline constexpr StrId SavingDatabaseOptions{34231};
inline constexpr StrId SavingDialerSetup{34232};
inline constexpr StrId SavingPreferences{34233};
inline constexpr StrId SavingViewDefaults{34234};
inline constexpr StrId SavingLabels{34235};

} // namespace Str

namespace Help {
// Preferences, DialerSetup and DatabaseOptions have a dialog id but no help id here, while their
// pages each have one.
inline constexpr HelpId StartupScreen{360};
inline constexpr HelpId SaveSettings{370};
inline constexpr HelpId DateTimeOptions{470};
inline constexpr HelpId AlarmOptions{472};
inline constexpr HelpId MiscellaneousOptions{485};
inline constexpr HelpId ScreenFonts{495};
inline constexpr HelpId ButtonBarSetup{500};
inline constexpr HelpId AreaCodeSetup{505};
inline constexpr HelpId ModemSetup{510};
inline constexpr HelpId DialCodesSetup{515};
inline constexpr HelpId PasswordSetup{520};
inline constexpr HelpId QuarterStart{525};
inline constexpr HelpId DatabaseMembership{530};
inline constexpr HelpId DatabaseRights{535};
inline constexpr HelpId ExpenseTypesSetup{890};
inline constexpr HelpId DdeDialingSetup{891};
inline constexpr HelpId CustomFieldsSetup{892};
inline constexpr HelpId CallStatusSetup{893};
} // namespace Help

namespace Dlg {
inline constexpr DlgId Preferences{2202};
inline constexpr DlgId DateTimeOptions{2204};
inline constexpr DlgId AlarmOptions{2206};
inline constexpr DlgId MiscellaneousOptions{2214};
inline constexpr DlgId ScreenFonts{2216};
// Listed with the preferences although its number lies beyond the database pages, 2232 to 2238.
// CallStatusSetup and DdeDialingSetup stand apart from the dialer's other pages in the same way,
// so a range of ids does not tell which dialog a page belongs to.
inline constexpr DlgId ButtonBarSetup{2240};

inline constexpr DlgId DialerSetup{2220};
inline constexpr DlgId ModemSetup{2222};
inline constexpr DlgId AreaCodeSetup{2224};
inline constexpr DlgId DialCodesSetup{2226};
inline constexpr DlgId CallStatusSetup{2244};
inline constexpr DlgId DdeDialingSetup{2250};

inline constexpr DlgId DatabaseOptions{2230};
inline constexpr DlgId QuarterStart{2232};
inline constexpr DlgId DatabaseMembership{2234};
inline constexpr DlgId DatabaseRights{2236};
inline constexpr DlgId PasswordSetup{2238};

inline constexpr DlgId StartupScreen{2218};
inline constexpr DlgId SaveSettings{2242};
inline constexpr DlgId ExpenseTypesSetup{2246};
inline constexpr DlgId CustomFieldsSetup{2247};
} // namespace Dlg

/// Of every dialog with an options list.
namespace options_dialog {
// The ids of the pages below begin at 103, so none of them equals the list or the page area. A new
// page control should stay clear of 101 and 102.
enum : int { List = 101, PageArea = 102 };
} // namespace options_dialog

namespace password_setup {
// The two labels and the clear button are numbered apart from the fields, and Verify is 134, not
// 105, so the three fields cannot be reached by counting from Old.
enum : int { Old = 103, New = 104, Verify = 134, OldLabel = 135, Clear = 136, VerifyLabel = 137 };
} // namespace password_setup

namespace quarter_start {
enum : int { Month = 180, Day = 181 };
} // namespace quarter_start

namespace database_membership {
enum : int { Manager = 182, Members = 183, ManagerName = 184 };
} // namespace database_membership

namespace database_rights {
enum : int {
    // The first three run from the least access to the most, the next three from the most open to
    // the private. An offset from the first id therefore means opposite things in the two sets.
    NoAccess = 186,
    MayView = 187,
    MayAdd = 188,
    EveryoneModifies = 189,
    EveryoneViews = 190,
    Private = 191,
    SelectEditors = 192,
    Editors = 193
};
} // namespace database_rights

namespace dialer_setup {
enum : int { FactorySettings = 195 };
} // namespace dialer_setup

namespace area_code_setup {
// IncludeWhenDialing takes 166, the one number that dial_codes_setup skips between 163 and 170.
// The ids of the dialer's pages thus stay distinct, and 166 is not free there.
enum : int { AreaCode = 150, IncludeWhenDialing = 166 };
} // namespace area_code_setup

namespace modem_setup {
enum : int {
    Port = 151,
    TouchTone = 152,
    Rotary = 153,
    DialingSpeed = 154,
    ToneWait = 155,
    BaudRate = 156,
    ParityChoice = 157,
    // Data bits and stop bits are two adjacent pairs, 158 and 159, then 160 and 161. Code that
    // treats them as ranges must end the first at EightBits, or it would reach into the second.
    SevenBits = 158,
    EightBits = 159,
    OneStopBit = 160,
    TwoStopBits = 161,
    InitString = 162
};
} // namespace modem_setup

namespace dial_codes_setup {
enum : int {
    UseAsDefault = 163,
    Codes = 164,
    DefaultName = 165,
    Description = 167,
    Code = 168,
    DescriptionLabel = 169,
    CodeLabel = 170
};
} // namespace dial_codes_setup

namespace dde_dialing_setup {
enum : int { Server = 260, Launch = 261, LaunchCommand = 262, VoiceMailDestination = 263, OutsideNumber = 264 };
} // namespace dde_dialing_setup

namespace call_status_setup {
// Both ends are included, so there are 211 - 204 + 1 = 8 labels, as many as kStatuses in
// search_by_call_status. Change the two together.
enum : int { FirstLabel = 204, LastLabel = 211 };
} // namespace call_status_setup

namespace date_time_options {
// Three pairs of alternatives, counted from 116 to 121. One more enumerator at the end would be
// 122, which is already Snooze in alarm_options.
enum : int { MonthFirst = 116, DayFirst, StandardTime, MilitaryTime, SundayFirst, MondayFirst };
} // namespace date_time_options

namespace alarm_options {
enum : int { Snooze = 122, AudioRepeat = 123, AutoSnooze = 124 };
} // namespace alarm_options

namespace miscellaneous_options {
// ErrorBell has the same number as ViewsLabel in button_bar_setup. An id identifies a control only
// together with its page.
enum : int { ErrorBell = 105, DisplayCategory = 108 };
} // namespace miscellaneous_options

namespace screen_fonts {
enum : int { ChooseViewsFont = 111, ChooseTextFont = 112, ViewsFontName = 140, TextFontName = 141 };
} // namespace screen_fonts

namespace button_bar_setup {
// FirstButton starts a run whose end is not named, so the numbers after 270 should not be given to
// other controls of this page.
enum : int { ActionsLabel = 104, ViewsLabel = 105, Explanation = 106, FirstButton = 270 };
} // namespace button_bar_setup

namespace startup_screen {
enum : int { SaveCurrentViews = 113, SaveViewsAtExit = 114, UseStartupScreen = 115, IncludeSearch = 200 };
} // namespace startup_screen

namespace save_settings {
// IncludeSearch has the same name and number as in startup_screen. They are two separate
// constants, so changing one does not change the other.
enum : int { IncludeSearch = 200, ViewIcon = 201, Question = 202 };
} // namespace save_settings

namespace custom_fields_setup {
// FirstName and LastName are the ends of a range of names, not parts of a person's name. Both are
// included, which gives 251 - 240 + 1 = 12 custom fields.
enum : int { Tabs = 232, FirstName = 240, LastName = 251 };
} // namespace custom_fields_setup

namespace expense_types_setup {
// Sixteen labels, 212 to 227 with both ends included. The range begins right after LastLabel of
// call_status_setup at 211, and the same two names stand for different numbers there, so the
// namespace has to be spelled out.
enum : int { FirstLabel = 212, LastLabel = 227 };
} // namespace expense_types_setup
