/*
 * Checks the text that the formatting functions make from dates, times, durations, numbers, phone
 * numbers, names and addresses, mostly by walking a table of inputs and expected texts. Phone
 * numbers go both ways: typed text is parsed into a row, the row is formatted, and the shown text
 * is parsed again. Nearly everything works on plain values; the clipboard test needs a database
 * because an entry is bound to one.
 */
#include "rvdb/Entry.h"
#include "rvdb/format/DateFormat.h"
#include "rvdb/format/NameFormat.h"
#include "rvdb/format/NumberFormat.h"
#include "rvdb/format/PhoneNumber.h"
#include "rvdb/system/UserRecord.h"
#include "support/Printers.h"
#include "support/TestDatabase.h"

namespace {

TEST(Format, DatesFollowStyleAndPreference)
{
    // The comma is not tied to one place: Compact has it before the year in both orders, while
    // Plain has it only when the month comes first.
    const struct
    {
        DateStyle style;
        const char* monthFirst;
        const char* dayFirst;
    } cases[] = {
        {DateStyle::Plain, "Jul 19, 1995", "19 Jul 1995"},
        {DateStyle::Compact, "Jul 19,1995", "19 Jul,1995"},
        {DateStyle::WithWeekday, "Wed-Jul 19, 1995", "Wed-19 Jul 1995"},
        {DateStyle::WithoutYear, "Jul 19", "19 Jul"},
    };
    for (const auto& [style, monthFirst, dayFirst] : cases) {
        EXPECT_EQ(RvdbFormatDate({1995, 7, 19}, style, {}), monthFirst);
        EXPECT_EQ(RvdbFormatDate({1995, 7, 19}, style, {.dayFirst = true}), dayFirst);
        // A year of 0 means no date, whatever the month and day hold, so even WithoutYear gives
        // "None" here.
        EXPECT_EQ(RvdbFormatDate({0, 7, 19}, style, {}), "None");
    }
    // 1990 was no leap year, so this date does not exist; the formatter prints the fields as given
    // and does not check or shift them.
    EXPECT_EQ(RvdbFormatDate({1990, 2, 29}, DateStyle::Plain, {}), "Feb 29, 1990");
}

TEST(Format, TimesKeepTheTwoMidnightsApart)
{
    // Minutes count from midnight, so 570 is 9 * 60 + 30. Both 0 and 1440 are midnight, at the
    // start and the end of the day, and need different texts to stay distinct.
    const struct
    {
        int minutes;
        const char* standard;
        const char* military;
    } cases[] = {
        {0, "12:00 am", "00:00"},    {570, "9:30 am", "09:30"},   {720, "12:00 pm", "12:00"},
        {1439, "11:59 pm", "23:59"}, {1440, "Midnight", "24:00"}, {un_date_time::kNoTime, "None", "None"},
    };
    for (const auto& [minutes, standard, military] : cases) {
        EXPECT_EQ(RvdbFormatTime(minutes, TimeStyle::Edit, {}), standard);
        EXPECT_EQ(RvdbFormatTime(minutes, TimeStyle::Edit, {.militaryTime = true}), military);
    }
    // A missing time is "None" for editing but empty for display.
    EXPECT_EQ(RvdbFormatTime(un_date_time::kNoTime, TimeStyle::Display, {}), "");
}

TEST(Format, DurationsStayBelowAThousandOfTheirUnit)
{
    // Values are tenths of a minute. 905 is 90.5 minutes and shows as 1:30, the half dropped.
    // 599'990 is 59,999 minutes, the last that fits in hours as 999:59; 600'010 would be 1000:01,
    // so it becomes days, 60,001 / 1440 = 41.6674.
    const std::pair<int, const char*> cases[] = {
        {0, "0 min"},           {15, "1.5 min"},        {100, "10 min"},      {905, "1:30 hr"},
        {599'990, "999:59 hr"}, {600'010, "41.6674 d"}, {1'440'000, "100 d"}, {14'400'000, "142.85715 w"},
    };
    for (const auto& [tenths, text] : cases)
        EXPECT_EQ(RvdbFormatDuration(tenths), text);
}

TEST(Format, Numbers)
{
    EXPECT_EQ(RvdbFormatThousandths(2625), "2.625");
    EXPECT_EQ(RvdbFormatThousandths(-500), "-0.5");
    // The second argument replaces the divisor of 1000, so 1000 over 100 gives 10.
    EXPECT_EQ(RvdbFormatThousandths(1000, 100), "10");
    EXPECT_EQ(RvdbFormatAmount(12'500), "$12.50");
    // Amounts are in thousandths. The comma is the decimal sign here, not a thousands separator,
    // and the third decimal shows because it is not zero; 12'500 above stops at two.
    EXPECT_EQ(RvdbFormatAmount(12'345, {"kr", u','}), "kr12,345");

    // From 10 on, the tens pick a letter and the units follow unless they are 0: 44 is the fourth
    // letter and 4, thus D4.
    const std::pair<int, const char*> priorities[] = {{0, "High"}, {7, "7"},     {10, "A"},
                                                      {44, "D4"},  {100, "Low"}, {255, "No"}};
    for (const auto& [priority, text] : priorities)
        EXPECT_EQ(RvdbFormatPriority(priority), text);
}

TEST(PhoneNumber, NorthAmericanNumbersBecomeDigitsAndOthersStayAsTyped)
{
    // The area code is used just for seven typed digits. Without a three-digit code they are
    // stored behind 000, which the formatter hides again. Ten digits alone do not make a number
    // North American: "0171 234567" and "22 33 44 55 66" both have ten and stay as typed.
    const struct
    {
        const char* typed;
        const char* areaCode;
        const char* stored;
        const char* shown;
    } cases[] = {
        {"(212) 555-1234", "", "2125551234", "(212) 555-1234"},
        {" +1 212.555.1234 ", "415", "2125551234", "(212) 555-1234"},
        {"12125551234", "", "2125551234", "(212) 555-1234"},
        {"555-1234", "415", "4155551234", "(415) 555-1234"},
        {"5551234", "", "0005551234", "555-1234"},
        {"123-4567", "41", "0001234567", "123-4567"},
        {"+44 20 7946 0958", "415", "+44 20 7946 0958", "+44 20 7946 0958"},
        {"0171 234567", "415", "0171 234567", "0171 234567"},
        {"22 33 44 55 66", "415", "22 33 44 55 66", "22 33 44 55 66"},
        {"1-800-FLOWERS", "415", "1-800-FLOWERS", "1-800-FLOWERS"},
        {"555-1234:home", "415", "555-1234:home", "555-1234:home"},
        {"  ", "415", "", ""},
    };
    for (const auto& [typed, areaCode, stored, shown] : cases) {
        SCOPED_TRACE(typed);
        // The row starts out filled, so that a number left over from before would show, above all
        // for blank input, and so that a lost extension would be noticed.
        PhoneRow row{.number = "old", .extension = "12", .isWholeText = true};
        RvdbParsePhoneNumber(row, QString(typed), QString(areaCode));
        EXPECT_EQ(row.number, stored);
        EXPECT_EQ(row.extension, "12");
        EXPECT_EQ(RvdbFormatPhoneNumber(row), shown);

        // Parsing the shown text again must change nothing. The same area code has to be passed:
        // "123-4567" stays behind 000 with "41", but would gain 415 with a full code.
        PhoneRow again = row;
        RvdbParsePhoneNumber(again, QString(shown), QString(areaCode));
        EXPECT_EQ(again, row);
    }
}

TEST(PhoneNumber, ListTextHasLabelAndExtension)
{
    EXPECT_EQ(RvdbFormatPhoneListText({.number = "2125551234"}, 1), "FAX: (212) 555-1234");
    EXPECT_EQ(RvdbFormatPhoneListText({.number = "0005551234", .extension = "7", .description = "Boat"}, 1),
              "Boat: 555-1234 x7");
    // Without a number there is no text at all, even though a label is set.
    EXPECT_EQ(RvdbFormatPhoneListText({.description = "Boat"}, 1), "");
}

TEST(Format, NamesAndAddressesLeaveOutWhatIsMissing)
{
    AddressFields address{.last = "Quill", .first = "Ada", .initial = "B", .title = "Chair", .company = "Acme"};
    address.home = {.lines = {"1 Elm St", "", "Flat 2"}, .city = "Salem", .zip = "97301"};
    EXPECT_EQ(RvdbFormatPersonName(address, NameOrder::FirstNameFirst), "Ada B. Quill");
    EXPECT_EQ(RvdbFormatDisplayName(address), "Quill, Ada B.");
    // The empty second line is skipped, and without a state there is no comma after the city. The
    // name is absent because the Person heading already shows it.
    EXPECT_EQ(RvdbFormatAddress(address, AddressHeading::Person, true).join('|'),
              "Chair|Acme|1 Elm St|Flat 2|Salem 97301");
    EXPECT_EQ(RvdbFormatAddress(address, AddressHeading::Company, false).join('|'), "Ada B. Quill");

    // With no person's name the company serves as the display name, so it counts as the heading
    // and nothing is left to print below it.
    const AddressFields firm{.company = "Acme"};
    EXPECT_EQ(RvdbFormatDisplayName(firm), "Acme");
    EXPECT_TRUE(RvdbFormatAddress(firm, AddressHeading::Person, true).isEmpty());
}

TEST(Format, AnEntryForTheClipboard)
{
    TestDatabase book;
    MNEntry entry(book.Database());
    entry.InitNew(EntryType::Address);
    AddressFields& address = entry.Record().address;
    // This replaces the whole address, including any phone labels a new record was given, so
    // "Home" in the result comes from the position of phones[2].
    address = {.last = "Quill", .first = "Ada", .salutation = "Dr.", .company = "Acme"};
    address.work = {.lines = {"2 Oak St"}, .city = "Salem", .state = "OR", .zip = "97301"};
    address.home.city = "Bend";
    address.phones[2].number = "5035551234";
    EXPECT_EQ(entry.GetClipboardText(),
              "Dr. Ada Quill\nAcme\n2 Oak St\nSalem, OR 97301\n\nBend\n\nHome: (503) 555-1234");

    entry.InitNew(EntryType::PhoneCall);
    entry.Record().date = {1995, 7, 19, 570};
    // No status is set, so the text shows the label of status 0, "Completed".
    entry.Record().call = {.party = "Ada", .minutes = 5, .incoming = true};
    entry.Record().notes.text = "Boat";
    EXPECT_EQ(entry.GetClipboardText(), "Jul 19, 1995 9:30 am\nFrom: Ada\n5 min\nCompleted\n\nBoat");
}

} // namespace
