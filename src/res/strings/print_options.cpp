/*
 * Supplies the texts of the print options: balloons, captions for the kinds of forms, the font
 * summary, how much of a note to print, and the page sizes. The page sizes contain fractions and
 * multiplication signs outside ASCII, so the file must keep its encoding when it is saved.
 */
#include "res/Strings.h"
#include "res/ids/PrintOptions.h"

namespace {

// NoteTextOneLine exists because NoteTextLines is plural: 1 would give "up to 1 lines", while 5
// correctly gives "up to 5 lines". ReportFontSummary takes the name before the size, as in "Arial,
// 10 Point".
const StringTable kStrings{
    {Str::NoPaperInstructions, "Paper Handling Instructions are not available for this size paper."},
    {Str::BalloonPrint, "Begin printing"},
    {Str::BalloonSaveReportSettings, "Save current report type settings for later use"},
    {Str::BalloonPreview, "Show report sample on screen"},
    {Str::BalloonPaperHelp, "See how to load paper into the printer."},
    {Str::BalloonPrintSetup, "Change printer settings"},

    {Str::QuickPrintNeedsSettings, "Report settings must be saved before QuickPrint can be  used."},
    {Str::PageSizes, "Page Si&zes"},
    {Str::LabelSizes, "Label Si&zes"},
    {Str::CardSizes, "Card Si&zes"},
    {Str::EnvelopeSizes, "Envelope Si&zes"},
    {Str::CustomForm, "Custom"},
    {Str::ReportFontCaption, "Font"},
    {Str::ReportFontNormal, "Normal"},
    {Str::ReportFontBold, "Bold"},
    {Str::ReportFontItalic, "Italic"},
    {Str::ReportFontSummary, "%s, %d Point"},

    {Str::NoteTextAll, "All"},
    {Str::NoteTextCritical, "Critical"},
    {Str::NoteTextNone, "None"},
    {Str::NoteTextOneLine, "up to 1 line"},
    {Str::NoteTextLines, "up to %d lines"},

    {Str::PageLetter, "8½ × 11 in"},
    {Str::PageHalf, "5½ × 8½ in"},
    {Str::PagePersonal, "3¾ × 6¾ in"},
    {Str::PagePocket, "2¾ × 5 in"},
    {Str::PageSlim, "3½ × 6½ in"},
    {Str::PageCard, "3 × 5 in"},
    {Str::PageHalfContinuous, "5½ × 8½ in, continuous"},
    {Str::PageA4, "A4, 210 × 297 mm"},
};

} // namespace
