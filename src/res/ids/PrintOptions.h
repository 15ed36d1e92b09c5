// The Printing Options dialog, its pages, and the dialogs that they open.
#pragma once

#include "res/Ids.h"

namespace Str {
inline constexpr StrId NoPaperInstructions{239};
inline constexpr StrId BalloonPrint{497};
inline constexpr StrId BalloonSaveReportSettings{498};
inline constexpr StrId BalloonPreview{499};
inline constexpr StrId BalloonPaperHelp{513};
inline constexpr StrId BalloonPrintSetup{1350};

// Str is opened again in other headers, so a new number has to be checked against them as well.
// Printing.h reaches 35132 and ReportStyles.h 35144, both below this run.
inline constexpr StrId QuickPrintNeedsSettings{35200};
inline constexpr StrId PageSizes{35201};
inline constexpr StrId LabelSizes{35202};
inline constexpr StrId CardSizes{35203};
inline constexpr StrId EnvelopeSizes{35204};
inline constexpr StrId CustomForm{35205};
inline constexpr StrId ReportFontCaption{35206};
inline constexpr StrId ReportFontNormal{35207};
inline constexpr StrId ReportFontBold{35208};
inline constexpr StrId ReportFontItalic{35209};
inline constexpr StrId ReportFontSummary{35210};

inline constexpr StrId NoteTextAll{35220};
inline constexpr StrId NoteTextCritical{35221};
inline constexpr StrId NoteTextNone{35222};
inline constexpr StrId NoteTextOneLine{35223};
inline constexpr StrId NoteTextLines{35224};

// The order begins like LetterPaper, HalfPaper, PersonalPaper and PocketPaper in paper_test, but
// PlainPaper comes next there and SlimPaper jumps to 471. No single offset turns a paper button
// into its text: 438 goes with 35230, but 471 with 35234.
inline constexpr StrId PageLetter{35230};
inline constexpr StrId PageHalf{35231};
inline constexpr StrId PagePersonal{35232};
inline constexpr StrId PagePocket{35233};
inline constexpr StrId PageSlim{35234};
inline constexpr StrId PageCard{35235};
inline constexpr StrId PageHalfContinuous{35236};
inline constexpr StrId PageA4{35237};
} // namespace Str

namespace Dlg {
inline constexpr DlgId PrintingOptions{1602};
inline constexpr DlgId PrintMargins{1624};
inline constexpr DlgId ReportColumns{1626};
inline constexpr DlgId CustomLabel{1632};
inline constexpr DlgId CustomCard{1633};
inline constexpr DlgId MailMergeOptions{1640};
} // namespace Dlg

namespace Help {
inline constexpr HelpId PrintMargins{280};
inline constexpr HelpId ReportColumns{285};
inline constexpr HelpId CustomLabel{290};
} // namespace Help

namespace print_options {
// The fixed part.
enum : int {
    // The enums of this namespace share one scope, so the compiler refuses a repeated name but
    // accepts a repeated number. The numbers here, in the page enums below and in report_option
    // all differ, and a new one has to keep to that.
    PageArea = 101,
    StyleList = 115,
    AllApplicable = 160,
    SelectedEntries = 162,
    DatedFrom = 164,
    SizeGroup = 180,
    FontButton = 200,
    FontFace = 202,
    FontStyle = 204,
    PreviewButton = 222,
    SetupButton = 224,
    PaperHelpButton = 225,
    SizeList = 342,
    ByAssignee = 352,
    ByCategory = 353,
    ByWord = 354,
    ByPriority = 355,
    // Stands between the criteria: 352 to 355 are criteria, 356 clears them, and 357 is a
    // criterion again. A loop from ByAssignee to ByType would take in this button.
    ClearCriteria = 356,
    ByType = 357,
    FromDate = 370,
    FromCalendar = 371,
    ToDate = 372,
    ToCalendar = 373,
    SaveButton = 403,
    DoubleSided = 417,
};

// The address book and the phone book. The buttons for one to six numbers follow AllPhones.
enum : int { AllPhones = 280, NameAndOrganization = 298, NoteText = 431, PageBreak = 440, LastNameFirst, DrawBox };
// The button for n numbers is AllPhones + n, so one number is 281 and six are 286. Raising this to
// 10 would reach report_option::First at 290.
inline constexpr int kMostPhones = 6;

// Labels, cards and envelopes.
enum : int {
    CustomSize = 305,
    InnerTop = 326,
    InnerLeft,
    InnerRight,
    InnerBottom,
    FirstAcross = 332,
    FirstDown,
    ReturnAddress = 336,
    OmitReturnAddress = 340,
    // Becomes 341, the last value before SizeList at 342. An unnumbered enumerator inserted ahead
    // of it would push it onto the size list's id.
    UseFeeder,
    UseWorkAddress = 360,
    UseHomeAddress,
    UseBothAddresses,
    Barcodes,
    LabelCopies = 434,
};

// Lists.
enum : int {
    TitleText = 230,
    HeaderText = 232,
    FooterText = 234,
    TitleLeft = 240,
    TitleRight = 242,
    TitleCentered = 244,
    HeaderLeft = 246,
    HeaderRight = 248,
    HeaderCentered = 250,
    FooterLeft = 252,
    FooterRight = 254,
    FooterCentered = 256,
    CriticalText = 260,
    FullText = 262,
    FullTextPerPage = 264,
    OnlyText = 266,
    MarginsButton = 268,
    ColumnsButton = 278,
};

// The mail merge.
enum : int { ProgramName = 420, ProgramPath, ProgramOptions, ProgramMacro };
} // namespace print_options

namespace print_margins {
// The order is left, top, bottom, right in steps of two, while InnerTop to InnerBottom run top,
// left, right, bottom in steps of one. An index into one set does not fit the other.
enum : int { Left = 270, Top = 272, Bottom = 274, Right = 276 };
} // namespace print_margins

namespace report_columns {
enum : int { Omitted = 410, Included = 412, Add = 414, Remove = 416 };
} // namespace report_columns

namespace custom_label {
enum : int {
    LabelHeight = 310,
    LabelWidth = 311,
    TopMargin = 314,
    LeftMargin = 315,
    Laser = 316,
    ColumnGap = 318,
    RowGap = 319,
    // Easily mistaken for FirstAcross, which is 332 and belongs to print_options.
    Across = 322,
    Down = 323,
};
} // namespace custom_label
