/*
 * Words the question before a link is broken and the failure to make one.
 */
#include "res/Strings.h"
#include "res/ids/EntryLinks.h"

namespace {

const StringTable kStrings{
    {Str::BreakLinkQuestion, "Do you really want to break this link?"},
    {Str::FailedToLink, "Failed to link entries."},
};

} // namespace
