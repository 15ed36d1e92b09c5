/*
 * Supplies the balloons and results of searching.
 */
#include "res/ids/Search.h"

#include "res/Strings.h"

namespace {

// NoWordToSearch covers input that is not empty but has only spaces or punctuation, such as "- -",
// which leaves no word to look up.
const StringTable kStrings{
    {Str::BalloonBeginSearch, "Begin search"},
    {Str::BalloonClearSearch, "Clear current search"},
    {Str::BalloonCancelSearch, "Close this window without changing your search"},
    {Str::InvalidZipSearch, "Invalid zip code search string(s)."},
    {Str::ScanFoundEntries, "Entries found."},
    {Str::ScanFoundNothing, "No entries found."},
    {Str::NoWordToSearch, "There is no word to search for. Spaces and punctuation alone are not searched."},
};

} // namespace
