/*
 * Supplies the texts for naming, deleting and saving address formats.
 */
#include "res/Strings.h"
#include "res/ids/AddressFormats.h"

namespace {

// NewFormatName takes a number, so 3 gives "Format3".
const StringTable kStrings{
    {Str::NameCannotBeDeleted, "This name cannot be deleted."},
    {Str::NewFormatName, "Format%d"},
    {Str::SavingAddressFormats, "The address formats could not be saved."},
};

} // namespace
