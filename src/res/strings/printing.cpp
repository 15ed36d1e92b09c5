/*
 * Gives the words for printing from start to end: progress, printer and file errors, the preview,
 * loading paper for double-sided work, the test sheets, and the headings and values in reports.
 * The paper instructions are sentences with gaps, filled from the short phrases FacingUp to
 * RightEdge. Those phrases are lower case and have no full stop because they stand inside a
 * sentence. Errors about files and printers leave room for a reason after a blank line, which a
 * complete sentence fits.
 */
#include "res/ids/Printing.h"

#include "res/Strings.h"

namespace {

// LoadCutPaper, LoadPlainPaper and ReloadStack take the facing first and the edge second;
// FacingDown and TopEdge give "with the printed side facing down and the top edge of the pages
// toward the printer". PrintDialogFailure, FormattingEntry and PrintingSheet use %ld and so need a
// long, while the other numbers are plain ints. PrintingSystemSilent does not report a failure:
// the pages may still come out, and printing again at once could give them twice. PreviewPrevious
// uses V because Print has P. ReportSubmitted and ReportIsSubmitted read the same but can be
// changed separately.
const StringTable kStrings{
    {Str::PrintDialogFailure, "Windows common print dialog box failure - %ld"},
    {Str::NoDefaultPrinter,
     "The Default Windows Printer Does Not Exist - Install a Default printer before attempting to Print."},

    {Str::FormattingEntry, "Formatting entry %ld"},
    {Str::PrintingSheet, "Printing page %ld"},
    {Str::PrintProgress, "Progress"},
    {Str::NothingToPrint, "There are no entries to print."},
    {Str::NoRoomOnPage, "The margins and the font leave no room for an entry on a page of this size."},
    {Str::FormOffTheSheet, "No label or card of this size fits on the paper. Check the size and the printer's paper."},
    {Str::PrintFileNotWritten, "The file %s could not be written.\n\n%s"},
    {Str::PrinterRefusedJob, "The printer %s did not take the pages.\n\n%s"},
    {Str::PagesSavedAs, "The pages were saved as\n\n%s"},
    {Str::PrintToFileCaption, "Print to File"},
    {Str::PdfFileFilter, "PDF files (*.pdf)"},
    {Str::PrintCommandFailed, "The command %s of the printing system could not be run."},
    {Str::PlottersNotSupported, "Plotters are not supported by Ravelin AddressBook."},
    {Str::PrintingSystemDown, "The printing system is not running."},
    {Str::PrinterStopped, "The printer %s is stopped. The pages wait in its queue until it is started again."},
    {Str::PrintingSystemSilent, "The printing system did not answer in time. The pages may still print on %s: look in "
                                "its queue before you print them again."},
    {Str::OnlyPdfPrinters, "The printing system did not answer in time, so only the PDF printers are listed."},

    {Str::PreviewCaption, "Print Preview"},
    {Str::PreviewPrint, "&Print"},
    {Str::PreviewPrevious, "Pre&vious"},
    {Str::PreviewNext, "&Next"},
    {Str::PreviewZoomIn, "Zoom &In"},
    {Str::PreviewZoomOut, "Zoom &Out"},
    {Str::PreviewClose, "&Close"},
    {Str::PreviewSheet, "Sheet %d of %d"},
    {Str::PreviewFront, "Sheet %d of %d, front"},
    {Str::PreviewBack, "Sheet %d of %d, back"},

    {Str::BookWork, "Work"},
    {Str::BookHome, "Home"},
    {Str::BookEmail, "E-mail"},
    {Str::BookDue, "Due"},
    {Str::BookDetails, "Details"},
    {Str::BookNote, "Note"},
    {Str::BookNoDate, "No Date"},

    {Str::PaperFront, "FRONT"},
    {Str::PaperBack, "BACK"},
    {Str::FacingUp, "facing up"},
    {Str::FacingDown, "facing down"},
    {Str::TopEdge, "top edge"},
    {Str::BottomEdge, "bottom edge"},
    {Str::RightEdge, "right-hand edge"},
    {Str::LoadCutPaper, "Load the paper as in the picture, with its front %s and its %s toward the printer. Seen from "
                        "the front, the holes are at the left of the pages."},
    {Str::LoadPlainPaper, "Load the paper with its front %s and its %s toward the printer. The front is the side that "
                          "is printed first; a blank sheet can go in either way."},
    {Str::NoSecondPass, "This printer prints both sides by itself. There is no second pass."},
    {Str::ReloadCaption, "Double-Sided Printing"},
    {Str::ReloadStack, "The fronts have been sent to the printer. When they are printed, put the stack back into the "
                       "input tray without changing its order, with the printed side %s and the %s of the pages toward "
                       "the printer.\n\nThen choose OK to print the backs."},
    {Str::ThisEndUp, "THIS END UP"},
    {Str::TestPassAndSheet, "PASS %d, SHEET %d"},
    {Str::TestReloadDirections,
     "When you are asked to reload these sheets, keep them in the order in which they came out. Put them into the "
     "input tray with this side facing up and the arrow pointing toward the printer."},
    {Str::PaperHandlingInstructions, "Paper Handling Instructions"},
    {Str::SingleSidedPrinting, "Single-Sided Printing"},
    {Str::DoubleSidedFirstPass, "Double-Sided, First Pass"},
    {Str::DoubleSidedSecondPass, "Double-Sided, Second Pass"},

    {Str::ReportDate, "Date"},
    {Str::ReportAlarmTime, "Alarm Time"},
    {Str::ReportAdvanceNotice, "Advance Notice"},
    {Str::ReportBeginTime, "Begin Time"},
    {Str::ReportEndTime, "End Time"},
    {Str::ReportDateFinished, "Date Finished"},
    {Str::ReportPriority, "Priority"},
    {Str::ReportElapsedTime, "Elapsed Time"},
    {Str::ReportStartDate, "Start Date"},
    {Str::ReportStartTime, "Start Time"},
    {Str::ReportEmail, "E-Mail Address"},
    {Str::ReportFromTo, "From/To"},
    {Str::ReportNameAndAddress, "Name/Address"},
    {Str::ReportName, "Name"},
    {Str::ReportAddress, "Address"},
    {Str::ReportPhone, "Phone"},
    {Str::ReportAmount, "Amount"},
    {Str::ReportStatus, "Status"},
    {Str::ReportSubmitted, "Submitted"},
    {Str::ReportType, "Type"},
    {Str::ReportAssignee, "Assignee"},
    {Str::ReportCategory, "Category"},
    {Str::ReportCustomFields, "Custom Fields"},
    {Str::ReportIsSubmitted, "Submitted"},
    {Str::ReportIsUnsubmitted, "Unsubmitted"},
    {Str::ReportIsIncoming, "Incoming"},
    {Str::ReportIsOutgoing, "Outgoing"},

    {Str::BinAutomatic, "Automatic"},
    {Str::BinManualFeed, "Manual Feed"},
    {Str::BinEnvelopeFeeder, "Envelope Feeder"},
};

} // namespace
