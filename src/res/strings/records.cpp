/*
 * Supplies the words with which entries are described: special values, the two parties of a call,
 * recurrence, and default lists of labels. The lists are single strings split at the bars, so the
 * position of a name in its list matters as much as its text.
 */
#include "res/ids/Records.h"

#include "res/Strings.h"

namespace {

// The empty third place in EntryTypeNames keeps the later names where they are: counted from zero,
// Address is 3 and would become 2 without it. OrdinalLast and OrdinalDay can fill RecursMonthly:
// "Last day of every month".
const StringTable kStrings{
    {Str::ValueNone, "None"},
    {Str::ValueSelf, "Self"},
    {Str::ValueUnused, "Unused"},
    {Str::ValueMidnight, "Midnight"},
    {Str::ValuePublic, "Public"},
    {Str::CallFromParty, "From: %s"},
    {Str::CallToParty, "To: %s"},

    {Str::RecursDaily, "Every day"},
    {Str::RecursWeekly, "Every %s"},
    {Str::RecursBiWeekly, "Every other %s"},
    {Str::RecursMonthly, "%s of every month"},
    {Str::RecursQuarterly, "%s of every quarter"},
    {Str::RecursYearlyOnDate, "Every %s"},
    {Str::RecursYearlyOnWeekday, "%s of every %s"},
    {Str::OrdinalLast, "Last"},
    {Str::OrdinalDay, "day"},

    {Str::DefaultCallStatusLabels,
     "Completed|Left Message|No Answer|Busy|Please Call|Will Call Back|Returned Call|Wrong Number"},
    {Str::DefaultExpenseTypeLabels, "Airfare|Car Rental|Entertainment|Lodging|Meals|Mileage|Parking|Postage|Supplies|"
                                    "Taxi|Telephone|Miscellaneous"},
    {Str::EntryTypeNames, "Schedule|Task||Address|Note|Message|Phone Call|Expense|Multiple"},
    {Str::AddressFieldNames,
     "Last|First|Initial|Mr/Ms|Nickname|Title|Company|Follow-Up|Address|City|State|Zip|Country|Comma|Period"},

    {Str::BuiltInAddressFormat, "Standard"},
    {Str::EveryoneGroup, "Everyone"},
    {Str::UpdatingAlarms, "The alarms in %s could not be brought up to date."},
};

} // namespace
