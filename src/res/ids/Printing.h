// The texts of printed pages, the windows that a print job shows, and the choice of the printer.
#pragma once

#include "res/Ids.h"

namespace Str {
inline constexpr StrId PrintDialogFailure{180};
inline constexpr StrId NoDefaultPrinter{327};

// The run ends at 35016 and the preview's texts begin at 35020, which leaves three numbers for
// further messages of a print job.
inline constexpr StrId FormattingEntry{35000};
inline constexpr StrId PrintingSheet{35001};
inline constexpr StrId PrintProgress{35002};
inline constexpr StrId NothingToPrint{35003};
inline constexpr StrId NoRoomOnPage{35004};
inline constexpr StrId FormOffTheSheet{35005};
inline constexpr StrId PrintFileNotWritten{35006};
inline constexpr StrId PrinterRefusedJob{35007};
inline constexpr StrId PagesSavedAs{35008};
inline constexpr StrId PrintToFileCaption{35009};
inline constexpr StrId PdfFileFilter{35010};
inline constexpr StrId PrintCommandFailed{35011};
inline constexpr StrId PlottersNotSupported{35012};
inline constexpr StrId PrintingSystemDown{35013};
inline constexpr StrId PrinterStopped{35014};
inline constexpr StrId PrintingSystemSilent{35015};
inline constexpr StrId OnlyPdfPrinters{35016};

inline constexpr StrId PreviewCaption{35020};
inline constexpr StrId PreviewPrint{35021};
inline constexpr StrId PreviewPrevious{35022};
inline constexpr StrId PreviewNext{35023};
inline constexpr StrId PreviewZoomIn{35024};
inline constexpr StrId PreviewZoomOut{35025};
inline constexpr StrId PreviewClose{35026};
inline constexpr StrId PreviewSheet{35027};
// The sides of a sheet in the preview. PaperFront and PaperBack at 35060 and 35061 are separate
// texts, so rewording one pair leaves the other as it was.
inline constexpr StrId PreviewFront{35028};
inline constexpr StrId PreviewBack{35029};

inline constexpr StrId BookWork{35040};
inline constexpr StrId BookHome{35041};
inline constexpr StrId BookEmail{35042};
inline constexpr StrId BookDue{35043};
inline constexpr StrId BookDetails{35044};
inline constexpr StrId BookNote{35045};
inline constexpr StrId BookNoDate{35046};

// Side, facing and edge are separate texts, so a direction for loading paper is put together from
// several ids of this run.
inline constexpr StrId PaperFront{35060};
inline constexpr StrId PaperBack{35061};
inline constexpr StrId FacingUp{35062};
inline constexpr StrId FacingDown{35063};
inline constexpr StrId TopEdge{35064};
inline constexpr StrId BottomEdge{35065};
// Three edges have a text and the left one has none, so an id cannot be had by counting through
// four edges from TopEdge.
inline constexpr StrId RightEdge{35066};
inline constexpr StrId LoadCutPaper{35067};
inline constexpr StrId LoadPlainPaper{35068};
inline constexpr StrId NoSecondPass{35069};
inline constexpr StrId ReloadCaption{35070};
inline constexpr StrId ReloadStack{35071};
inline constexpr StrId ThisEndUp{35072};
inline constexpr StrId TestPassAndSheet{35073};
inline constexpr StrId TestReloadDirections{35074};
inline constexpr StrId PaperHandlingInstructions{35075};
// This and the next two ids are consecutive, in the order of SingleText, FirstPassText and
// SecondPassText in paper_instructions. Those controls are 457, 469 and 470, so the text for a
// control has to be chosen by name and not by a fixed distance.
inline constexpr StrId SingleSidedPrinting{35076};
inline constexpr StrId DoubleSidedFirstPass{35077};
inline constexpr StrId DoubleSidedSecondPass{35078};

// The run is unbroken from 35100 to 35126. Only 35127 to 35129 remain before the paper bins, so a
// longer addition needs a place elsewhere.
inline constexpr StrId ReportDate{35100};
inline constexpr StrId ReportAlarmTime{35101};
inline constexpr StrId ReportAdvanceNotice{35102};
inline constexpr StrId ReportBeginTime{35103};
inline constexpr StrId ReportEndTime{35104};
inline constexpr StrId ReportDateFinished{35105};
inline constexpr StrId ReportPriority{35106};
inline constexpr StrId ReportElapsedTime{35107};
inline constexpr StrId ReportStartDate{35108};
inline constexpr StrId ReportStartTime{35109};
inline constexpr StrId ReportEmail{35110};
inline constexpr StrId ReportFromTo{35111};
inline constexpr StrId ReportNameAndAddress{35112};
inline constexpr StrId ReportName{35113};
inline constexpr StrId ReportAddress{35114};
inline constexpr StrId ReportPhone{35115};
inline constexpr StrId ReportAmount{35116};
inline constexpr StrId ReportStatus{35117};
// Not the same text as ReportIsSubmitted at 35123, which has a counterpart in ReportIsUnsubmitted.
// This one has no opposite.
inline constexpr StrId ReportSubmitted{35118};
inline constexpr StrId ReportType{35119};
inline constexpr StrId ReportAssignee{35120};
inline constexpr StrId ReportCategory{35121};
inline constexpr StrId ReportCustomFields{35122};
inline constexpr StrId ReportIsSubmitted{35123};
inline constexpr StrId ReportIsUnsubmitted{35124};
inline constexpr StrId ReportIsIncoming{35125};
inline constexpr StrId ReportIsOutgoing{35126};

// The names of paper sources. ReportStyles.h goes on at 35140, so 35133 to 35139 are the numbers
// left for more of them.
inline constexpr StrId BinAutomatic{35130};
inline constexpr StrId BinManualFeed{35131};
inline constexpr StrId BinEnvelopeFeeder{35132};
} // namespace Str

namespace Dlg {
inline constexpr DlgId PrintSetup{1634};
} // namespace Dlg

namespace Help {
inline constexpr HelpId PrintSetup{935};
} // namespace Help

namespace print_setup {
// Only Printer and PaperTest have a number of their own; the others count up from 101, so Paper is
// 102 and PrintToFile 108. An enumerator inserted in between shifts those after it, and a dialog
// template that holds plain numbers would then no longer match. New controls therefore belong
// after PrintToFile or need an explicit number.
enum : int { Printer = 101, Paper, Source, Portrait, Landscape, Job, Copies, PrintToFile, PaperTest = 418 };
} // namespace print_setup
