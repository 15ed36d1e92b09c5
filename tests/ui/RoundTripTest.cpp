// Dialogs show what the engine formats and parse it again on OK, so nothing may be lost on the way.
#include "rvdb/format/DateFormat.h"
#include "rvdb/format/NumberFormat.h"
#include "rvdb/system/UserRecord.h"
#include "rvos/Clock.h"
#include "ui/parser/FreeText.h"
#include "ui/parser/Priority.h"

#include <gtest/gtest.h>

namespace {

TEST(RoundTrip, DatesInEveryStyleAndOrder)
{
    // A fixed today keeps the outcome the same on whatever day the test runs.
    const ManualClock clock({2026, 3, 11, 0});
    // The step is prime to the week, and meets every day of the year.
    constexpr int kStep = 43;
    for (const bool dayFirst : {false, true}) {
        for (const DateStyle style : {DateStyle::Plain, DateStyle::Compact, DateStyle::WithWeekday}) {
            // Both sides must be told the same order of day and month, under their different
            // option names. Otherwise a date such as 3 April would come back as 4 March. The
            // length is checked here too, so it covers the empty date as well.
            const auto parse = [&](un_date_time date) {
                const QString text = RvdbFormatDate(date, style, {.dayFirst = dayFirst});
                EXPECT_LE(text.size(), 19);
                return ParseFreeText(FieldType::Date, text, {.allowNone = true}, {.dayBeforeMonth = dayFirst});
            };
            // The loop makes thousands of checks, so it stops at the first date that is lost. The
            // expected value has 0 minutes, since the text carries no time.
            for (QDate day(kFirstYear, 1, 1); day.year() <= kLastYear; day = day.addDays(kStep))
                ASSERT_EQ(parse(un_date_time(day)).date, un_date_time(day, 0));
            // The empty date also has a text, which must be read as no value and not as an error.
            // This is what allowNone is for.
            EXPECT_EQ(parse({}).code, ParseCode::NoValue);
        }
    }
}

// Goes through each minute with the 12-hour and the 24-hour clock.
TEST(RoundTrip, EveryMinuteOnBothClocks)
{
    for (const bool clock24 : {false, true}) {
        const auto format = [&](int minutes) {
            return RvdbFormatTime(minutes, TimeStyle::Edit, {.militaryTime = clock24});
        };
        // The upper end is included: midnight at the start and at the end of the day are different
        // values, so they need different texts to come back as themselves.
        for (int minutes = 0; minutes <= kMinutesPerDay; ++minutes) {
            const QString text = format(minutes);
            const ParseResult result = ParseFreeText(FieldType::Time, text, {}, {.clock24 = clock24});
            ASSERT_TRUE(text.size() <= 9 && result.code == ParseCode::Time && result.value == minutes)
                << text.toStdString();
        }
        // The text for no time has to be understood without being told which clock is in use.
        EXPECT_EQ(ParseFreeText(FieldType::Time, format(un_date_time::kNoTime)).code, ParseCode::NoValue);
    }
}

TEST(RoundTrip, CallLengthsKeepTheirMinutes)
{
    // Lengths are held in tenths of a minute, hence the factor of 10 below. An assertion in this
    // lambda ends that one check and not the whole test.
    const auto check = [](int tenths) {
        const QString text = RvdbFormatDuration(tenths);
        const ParseResult result = ParseFreeText(FieldType::RealInterval, text);
        ASSERT_TRUE(text.size() <= 11 && result && result.duration.value == tenths) << text.toStdString();
    };
    // Each minute up to 200, then steps of 37 (237, 274 and so on), which vary the minutes within
    // the hour without trying all 60,000 values.
    for (int minutes = 0; minutes < 1000 * kMinutesPerHour; minutes += minutes < 200 ? 1 : 37)
        check(minutes * 10);
    // These go the other way round: the text is parsed first, and its value must then survive
    // being formatted and read again.
    for (const QStringView longest : {u"999 d", u"999 w", u"1.5 m"})
        check(ParseFreeText(FieldType::RealInterval, longest).duration.value);
}

TEST(RoundTrip, AmountsIntervalsAndPriorities)
{
    // Amounts are whole numbers of thousandths, so 12'500 is 12.5. The last is the largest 32-bit
    // integer, where a careless conversion would overflow or round.
    for (const int amount : {0, 5, 500, 12'500, 12'345, 1'000'000, 2'147'483'647}) {
        EXPECT_EQ(ParseFreeText(FieldType::Money, RvdbFormatThousandths(amount)).value, amount);
        const QString text = RvdbFormatAmount(amount, {"kr", u','});
        // The parser is given the currency and the decimal comma that the formatter used, since
        // the text does not explain its own separator.
        EXPECT_EQ(ParseFreeText(FieldType::Money, text, {}, {.currency = "kr", .decimalSeparator = u','}).value,
                  amount);
    }

    using Unit = ST_TIME_RETURN_VAL::Unit;
    // The formatter and the parser name their units with separate enumerations, so the pairs spell
    // out which belong together. Comparing the whole duration makes sure that 999 weeks stay weeks
    // and are not turned into days.
    for (const auto& [shown, read] :
         {std::pair(IntervalUnit::Day, Unit::Days), std::pair(IntervalUnit::Week, Unit::Weeks),
          std::pair(IntervalUnit::Month, Unit::Months), std::pair(IntervalUnit::Year, Unit::Years)}) {
        EXPECT_EQ(ParseFreeText(FieldType::DayInterval, RvdbFormatInterval(999, shown)).duration,
                  (ST_TIME_RETURN_VAL{.unit = read, .value = 999}));
    }

    // High is the smaller number, so the loop climbs from high to low. No priority is a value of
    // its own and is checked separately.
    for (int priority = kPriorityHigh; priority <= kPriorityLow; ++priority)
        EXPECT_EQ(ParsePriority(RvdbFormatPriority(priority)), priority);
    EXPECT_EQ(ParsePriority(RvdbFormatPriority(kPriorityNone)), kPriorityNone);
}

} // namespace
