/*
 * Holds the names of the setup options, a few value texts, and the phrases for reading and saving
 * settings. Those phrases name a step, not its outcome, so they have no full stop and do not say
 * whether it succeeded.
 */
#include "res/ids/Setup.h"

#include "res/Strings.h"

namespace {

// ToneWaitSeconds takes an unsigned number, so 4 gives "4 Seconds". FontAndSize takes the name and
// then the size in points, the same pattern as the font summary in the print options.
const StringTable kStrings{
    {Str::OptionPassword, "Password"},
    {Str::OptionQuarterStart, "Quarter Start"},
    {Str::OptionMembership, "Membership"},
    {Str::OptionRights, "Rights/Access"},
    {Str::OptionAreaCode, "Local Area Code"},
    {Str::OptionModem, "Modem Settings"},
    {Str::OptionDialCodes, "Dial Codes"},
    {Str::OptionDdeDialing, "DDE Dialing"},
    {Str::OptionCallStatus, "Call Status"},
    {Str::OptionDateTime, "Date/Time"},
    {Str::OptionAlarms, "Alarm Settings"},
    {Str::OptionMiscellaneous, "Miscellaneous"},
    {Str::OptionScreenFonts, "Screen Fonts"},
    {Str::OptionButtonBar, "Button Bar"},

    {Str::PasswordVerificationFailed, "Password verification failed."},
    {Str::ToneWaitSeconds, "%u Seconds"},
    {Str::UnusedSharedDialCode, "Unused - Shared"},
    {Str::FontAndSize, "%s, %d Point"},

    {Str::ReadingSetup, "Reading the settings"},
    {Str::SavingDatabaseOptions, "Saving the database options"},
    {Str::SavingDialerSetup, "Saving the telephone settings"},
    {Str::SavingPreferences, "Saving your preferences"},
    {Str::SavingViewDefaults, "Saving the settings of the view"},
    {Str::SavingLabels, "Saving the labels"},
};

} // namespace
