/*
 * Names the report styles and gives the default header and footer.
 */
#include "res/Strings.h"
#include "res/ids/ReportStyles.h"

namespace {

// The bracketed words and the # in the defaults are not percent placeholders; a changed spelling
// may no longer be recognized when they are filled in.
const StringTable kStrings{
    {Str::StyleAddressBook, "Address Book"},
    {Str::StylePhoneBook, "Phone Book"},
    {Str::StyleLabels, "Labels"},
    {Str::StyleEnvelopes, "Envelopes"},
    {Str::StyleRotaryCards, "Rotary Cards"},
    {Str::StyleAddressList, "Address List"},
    {Str::StyleWordProcessor, "Word Processor"},
    {Str::StylePhoneLog, "Phone Log"},

    {Str::ReportSortByGroup, "Sort &by"},
    {Str::ReportTypeGroup, "T&ype"},
    {Str::DefaultReportHeader, "[Date] [Time]"},
    {Str::DefaultReportFooter, "Page #"},
    {Str::ReportStyleNotSaved, "The print settings could not be saved."},
};

} // namespace
