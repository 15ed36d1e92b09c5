/*
 * Holds the texts for importing and exporting text files: file dialog, progress, result counts and
 * error log. The log texts work in two layers, a frame with the line number and a fragment that
 * gives the reason. Nothing here refers to the table after it is built, so its texts get out only
 * by way of its constructor.
 */
#include "res/ids/Ascii.h"

#include "res/Strings.h"

namespace {

const StringTable kStrings{
    {Str::OkToOverwrite, "File %s already exists.  Ok to overwrite?"},
    {Str::CannotOpenAsciiFile, "Unable to open export file."},
    {Str::AsciiFileFilters, "Ascii File (*.asc)|*.asc|Text Files (*.txt, *.doc, *.bak)|*.txt;*.doc;*.bak|"
                            "Data Files (*.dat)|*.dat|All Files (*.*)|*.*|"},
    {Str::BrowseForAsciiFile, "Browse for a File"},
    {Str::BeginImportOrExportHint, "Begin import or export operation"},
    {Str::InvalidAsciiFileName, "The name of the file is missing, or it is one that the file system does not allow."},
    {Str::ImportProgressCaption, "Ascii Import Progress"},
    {Str::ExportProgressCaption, "Ascii Export Progress"},
    {Str::ExportingTo, "Exporting to %s"},

    {Str::ErrorsInAsciiFile,
     "Errors were encountered in your ascii file.  A listing of the errors may be found in:\n\n"},
    {Str::CannotOpenLog, "Unable to open log file, logging of errors disabled."},
    {Str::ImportCounts, "Entries imported: %d\nLines skipped: %d\nValues cut or left out: %d"},
    {Str::ImportStopped, "The import stopped after %d entries."},
    {Str::LogSkipped, "Line %d was skipped: %s."},
    {Str::LogAltered, "Line %d was imported, but %s."},
    {Str::LineHasBadQuotes, "a quoted field does not end with a quote, or a quote inside it is not doubled"},
    {Str::LineIsTooLong, "it is too long"},
    {Str::LineIsNotText, "it is not plain text (save the file as UTF-8)"},
    {Str::LineHasNoType, "its Type is neither \"Address\" nor \"Phone Call\""},
    {Str::LineHasExtraFields, "it has %d fields, and only %d are included"},
    {Str::CallHasNoDate, "a phone call needs a date"},
    {Str::ValueNotUnderstood, "%s \"%s\" is not understood"},
    {Str::ValueCut, "%s \"%s\" was cut to %d characters"},
    {Str::StatusUnknown, "there is no status \"%s\"; it is \"%s\" instead"},
    {Str::CategoryNotAdded, "the category \"%s\" could not be added"},
    {Str::LineIsInSkippedRecord, "it continues line %d, which was skipped"},
    {Str::LineIsHeading, "it is a heading, the names of the fields in their columns"},
    {Str::FileIsNotUtf8, "The file is in %s, and cannot be imported.  Save it as UTF-8 and import it again."},
    {Str::SeparatorUnknown,
     "The file cannot be imported, for what separates its fields cannot be told: none of the %d lines read has a "
     "comma outside quotes, and the number of semicolons in a line is %s, of tabs %s.  Save it with commas, "
     "semicolons or tabs between the fields, the same number in each line."},
    {Str::CountRange, "%d to %d"},
};

} // namespace
