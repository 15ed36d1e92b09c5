/*
 * These are tables of typed text and the result the parser should read from it. Check runs a text
 * through ParseFreeText with the fixture's rules and options, and Describe turns the result into a
 * short string, so that one column covers dates, times, durations and refusals. A test may change
 * rules or options halfway, which affects just the checks after it, as each test gets a new
 * fixture.
 */
#include "ui/parser/FreeText.h"

#include "rvos/Clock.h"
#include "ui/parser/Priority.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Wednesday.
constexpr un_date_time kNow(2026, 3, 11, 10 * 60 + 15);

// The unit serves as an index, so the names must stay in the order of the enumeration. Only a plus
// is written from the sign, because a minus is already in the value: "- 2 h" gives "-120 min".
std::string Describe(const ST_TIME_RETURN_VAL& duration)
{
    constexpr std::array kUnits = {"", " min", " h", " d", " w", " mo", " y"};
    const char* plus = duration.sign == ST_TIME_RETURN_VAL::Sign::Plus ? "+" : "";
    return plus + std::to_string(duration.value) + kUnits.at(static_cast<size_t>(duration.unit));
}

std::string Describe(const ParseResult& result)
{
    const std::string date =
        QString::asprintf("%d-%02d-%02d", result.date.Year(), result.date.Month(), result.date.Day()).toStdString();
    switch (result.code) {
    case ParseCode::Rejected:
        return "rejected";
    case ParseCode::Unparsed:
        return "unparsed";
    case ParseCode::NoValue:
        return "none";
    case ParseCode::Date:
        return date;
    case ParseCode::Duration:
        // A duration that also carries a date is an offset already applied to the field's date, so
        // the date is shown and not the length.
        return result.date.HasDate() ? "offset " + date : Describe(result.duration);
    case ParseCode::Time:
        // The value is in minutes, and 570 gives "9:30". The end of the day, 1440, appears as
        // "24:00" and stays distinct from "0:00".
        return QString::asprintf("%d:%02d", result.value / 60, result.value % 60).toStdString();
    // These two have no form of their own and fall out of the switch to the plain number.
    case ParseCode::Money:
    case ParseCode::Integer:
        break;
    }
    return std::to_string(result.value);
}

class FreeText : public testing::Test
{
protected:
    struct Case
    {
        const char* text;
        const char* expected;
    };

    void Check(FieldType type, std::initializer_list<Case> cases)
    {
        for (const auto& [text, expected] : cases) {
            EXPECT_EQ(Describe(ParseFreeText(type, QString(text), mRules, mOptions)), expected) << '"' << text << '"';
        }
    }

    void CheckRejected(FieldType type, std::initializer_list<const char*> texts)
    {
        for (const char* text : texts)
            Check(type, {{text, "rejected"}});
    }

    ManualClock mClock{kNow};
    FieldRules mRules;
    ParseOptions mOptions;
};

TEST_F(FreeText, ReadsTimesOfDay)
{
    // Without am or pm, an hour from 1 to 6 is taken as afternoon, so "3" is 15:00 and "7" stays
    // 7:00, even with a leading zero. "12 am" is the start of the day, while midnight is its end,
    // 24:00.
    Check(FieldType::Time,
          {{"930", "9:30"},       {" 9:30 ", "9:30"},       {"930 pm", "21:30"}, {"930pm", "21:30"},
           {"9:30 p", "21:30"},   {"9 p", "21:00"},         {"9 p.m.", "21:00"}, {"9:30 p.m.", "21:30"},
           {"9:30 pm.", "21:30"}, {"3:30 a.m.", "3:30"},    {"12 am", "0:00"},   {"12 pm", "12:00"},
           {"noon", "12:00"},     {"12 midnight", "24:00"}, {"night", "24:00"},  {"24:00", "24:00"},
           {"3", "15:00"},        {"03:30", "15:30"},       {"6", "18:00"},      {"7", "7:00"},
           {"0", "0:00"},         {"now", "10:15"},         {"at pm", "12:00"},  {"", "none"},
           {"NONE", "none"}});
    CheckRejected(FieldType::Time, {"9 30", "9-30", "24:01", "10930", "9:60", "9 noon", "9 x", "+", "9:30:15", "2 d",
                                    "3 mo", "99999999999 pm"});

    // With the 24-hour clock the afternoon guess goes away, but a written "pm" still counts.
    mOptions.clock24 = true;
    Check(FieldType::Time, {{"3", "3:00"}, {"3 pm", "15:00"}});
}

TEST_F(FreeText, ReadsDurationsInATimeField)
{
    Check(FieldType::Time, {{"+30 m", "+30 min"}, {"- 2 h", "-120 min"}, {"12 m", "12 min"}, {"1:30 h", "90 min"}});
}

TEST_F(FreeText, ReadsDateWordsAndWeekdays)
{
    // Today is a Wednesday. A bare weekday lies after today, so "wed" is the 18th, while "this",
    // "next" and "last" choose a week, which starts on Sunday here. "foo" is read as Friday from
    // its first letter, whereas "t" and "s" fit two weekdays and are refused below.
    Check(FieldType::Date, {{"today", "2026-03-11"},
                            {"tom", "2026-03-12"},
                            {"yes", "2026-03-10"},
                            {"fri", "2026-03-13"},
                            {"wed", "2026-03-18"},
                            {"mon", "2026-03-16"},
                            {"th", "2026-03-12"},
                            {"this", "2026-03-12"},
                            {"this wed", "2026-03-11"},
                            {"this mon", "2026-03-09"},
                            {"next fri", "2026-03-20"},
                            {"last mon", "2026-03-02"},
                            {"this sun", "2026-03-08"},
                            {"next sun", "2026-03-15"},
                            {"foo", "2026-03-13"}});
    CheckRejected(FieldType::Date, {"y", "to", "t", "s", "next", "next dec", "tom 5", "next fri 5", "today:x", ""});

    // With weeks starting on Monday, Sunday closes the week of the 9th and moves from the 8th to
    // the 15th.
    mOptions.weekStart = WeekStart::Monday;
    Check(FieldType::Date, {{"this sun", "2026-03-15"}, {"next sun", "2026-03-22"}});
}

TEST_F(FreeText, ReadsWrittenDates)
{
    // Without a year, the date is today or the next one to come, so 3/10 falls in 2027. A weekday
    // that fits the date just past selects that one: 2 January 2026 was a Friday. If it does not
    // fit, as with "mon 1/2", it is ignored. Two-digit years up to 76 belong to 2000 and from 77
    // to 1900.
    Check(FieldType::Date, {{"12/25", "2026-12-25"},
                            {"3/10", "2027-03-10"},
                            {"3/11", "2026-03-11"},
                            {"12/25/", "2026-12-25"},
                            {"dec 25", "2026-12-25"},
                            {"25-dec", "2026-12-25"},
                            {"12dec", "2026-12-12"},
                            {"3 mar", "2027-03-03"},
                            {"ember 1", "2026-09-01"},
                            {"12.25.98", "1998-12-25"},
                            {"2/29/96", "1996-02-29"},
                            {"1/1/76", "2076-01-01"},
                            {"1/1/77", "1977-01-01"},
                            {"1/1/1753", "1753-01-01"},
                            {"fri 1/2", "2026-01-02"},
                            {"thu 12/25", "2025-12-25"},
                            {"mon 1/2", "2027-01-02"},
                            {"Wed-Nov 19, 1995", "1995-11-19"}});
    // "2/29" has passed for 2026 and does not exist in 2027. The calendar runs from 1753 to 2099,
    // so 1752 and 2100 are refused.
    CheckRejected(FieldType::Date, {"25/12", "2/30", "2/29", "1/0", "12/25/1752", "1/1/2100", "5", "12:25", "fri 25/40",
                                    "1/1/01998", "1 2 3 4 5 6"});

    mOptions.dayBeforeMonth = true;
    mRules.allowNone = true;
    Check(FieldType::Date, {{"25/12", "2026-12-25"}, {"dec 5", "2026-12-05"}, {"", "none"}, {"no", "none"}});
}

TEST_F(FreeText, SignedOffsetsStartFromTheFieldsDate)
{
    mRules.currentDate = un_date_time(2000, 1, 31, 0);
    // A signed offset starts from the field's date, an unsigned one from today. A month after 31
    // January ends on 29 February, the last day there is. In a date field even "min" counts
    // months.
    Check(FieldType::Date, {{"+5 d", "offset 2000-02-05"},
                            {"-1 w", "offset 2000-01-24"},
                            {"+1 m", "offset 2000-02-29"},
                            {"5 d", "2026-03-16"},
                            {"2 w", "2026-03-25"},
                            {"3 min", "2026-06-11"}});
    CheckRejected(FieldType::Date, {"5 h", "1000 d", "+fri"});
}

TEST_F(FreeText, RefusesMovesOutOfTheCalendar)
{
    mRules.currentDate = un_date_time(1753, 1, 2, 0);
    // Both leave the calendar: 900 months from today is the year 2101, and two days before 2
    // January 1753 is in 1752.
    CheckRejected(FieldType::Date, {"900 mo", "-2 d"});

    // From here on the parser takes this day as today, so the next 1 January would already be in
    // 2100.
    const ManualClock lastDay(un_date_time(2099, 12, 31, 0));
    CheckRejected(FieldType::Date, {"tomorrow", "next fri", "1/1"});
}

TEST_F(FreeText, MixedFieldTriesDurationThenTimeThenDate)
{
    // "5 min" is a duration, and "12 mid" is no duration but a time. "5 dec" is neither, so it is
    // read as a date. Days and months become minutes, with 30 days to a month: 2 * 30 * 1440 =
    // 86400.
    Check(FieldType::TimeDateDuration, {{"90 m", "90 min"},
                                        {"1.5 h", "90 min"},
                                        {"2 d", "2880 min"},
                                        {"2 mo", "86400 min"},
                                        {"5 min", "5 min"},
                                        {"930", "9:30"},
                                        {"12 mid", "24:00"},
                                        {"5 dec", "2026-12-05"},
                                        {"12 mar", "2026-03-12"},
                                        {"0", "none"},
                                        {"0#", "none"}});
}

TEST_F(FreeText, ReadsCallLengthsInTenthsOfAMinute)
{
    // Describe prints "min", but these values are tenths: 1.25 hours is 75 minutes, so 750.
    // Fractions are cut off and not rounded, which is why almost two weeks gives 201599 and not
    // 201600.
    Check(FieldType::RealInterval, {{"1:30", "900 min"},
                                    {"1.5 h", "900 min"},
                                    {"1.25 hr", "750 min"},
                                    {"1 wk", "100800 min"},
                                    {"1.9999999999999999999 w", "201599 min"},
                                    {"0", "none"},
                                    {"00$", "none"},
                                    {"-0", "none"},
                                    {"none", "none"}});
    CheckRejected(FieldType::RealInterval, {"90", "1.5", "1:60", "1:30 m", "2 mo", "1000 m", "05#"});
}

TEST_F(FreeText, ReadsWholeIntervals)
{
    // Units are kept as typed and not converted. A zero loses its unit.
    Check(FieldType::DayInterval,
          {{"3 d", "3 d"}, {"2w", "2 w"}, {"4 mo", "4 mo"}, {"1 y", "1 y"}, {"", "0"}, {"00", "0"}});
    CheckRejected(FieldType::DayInterval, {"3", "3 min", "1000 d", "2 h", "1.5 d"});
    Check(FieldType::HourInterval, {{"2 h", "2 h"}, {"99 min", "99 min"}, {"None", "0"}});
    CheckRejected(FieldType::HourInterval, {"2 mo", "100 m", "2 d"});
}

TEST_F(FreeText, ReadsIntegersAndMoney)
{
    Check(FieldType::Integer, {{"042", "42"}, {"auto", "none"}, {"", "none"}});
    // 4294967297 is one more than 2 to the power of 32 and would wrap round to 1 in 32 bits.
    // "Last" is refused until the rules below give it a value.
    CheckRejected(FieldType::Integer, {"12a", "-1", "1 2", "Last", "4294967297", "٣"});
    // Money is held in thousandths, with further digits cut off: 12.3456 gives 12345. 2147484 is
    // refused because a thousand times that exceeds a signed 32-bit number.
    Check(FieldType::Money,
          {{"$12.5", "12500"}, {"12.3456", "12345"}, {"7.", "7000"}, {".5", "500"}, {"1000$", "1000000"}, {"", "0"}});
    CheckRejected(FieldType::Money, {"$1,000", "-5", "$5$", "1.2.3", "No", "2147484"});

    mRules = {.allowNone = true, .lastValue = 32};
    mOptions.currency = "€";
    mOptions.decimalSeparator = u',';
    Check(FieldType::Integer, {{"last", "32"}});
    Check(FieldType::Money, {{"1,5€", "1500"}, {"", "none"}});
    Check(FieldType::Phone, {{"anything", "unparsed"}});
}

TEST(Priority, ReadsNamesNumbersAndLetters)
{
    // A letter gives ten per place in the alphabet, plus its digit: "b2" is 22 and "C" alone 30.
    // Plain numbers end at 100, and 255 stands for none.
    const std::pair<QString, std::optional<int>> cases[] = {
        {"High", 0}, {" low", 100}, {"None", 255}, {"", 255},   {"7", 7},  {"42", 42}, {"C", 30},
        {"b2", 22},  {"a 1", 11},   {"100", 100},  {"101", {}}, {"j", {}}, {"b0", {}}, {"1a", {}}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParsePriority(text), expected) << text.toStdString();
    // A zero after the letter is refused by default, but can be allowed, and "b0" is then the same
    // as "b".
    EXPECT_EQ(ParsePriority(u"b0", ZeroDigit::Allowed), 20);
}

} // namespace
