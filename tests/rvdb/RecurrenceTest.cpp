/*
 * Checks recurrence rules from both sides: which days they yield and how they are stored. Rules
 * are walked with NextOccurrence, and each day found is put to OccursOn as well, so the two ways
 * of asking must agree. The storage tests read and patch the first two 16-bit words directly,
 * which pins down a layout that also carries bits belonging to the entry and not to the rule.
 */
#include "rvdb/schedule/Recurrence.h"

#include "rvdb/system/UserRecord.h"
#include "support/Printers.h"

#include <QtEndian>

namespace {

using enum RecurrencePattern;
constexpr int kLast = RecurrenceRule::kLast;
constexpr un_date_time kStart{2024, 1, 1}; // a Monday

// Starts from an empty date, so the first day comes from the rule's own start. A rule that ends
// early gives fewer than three days.
QString FirstThree(const RecurrenceRule& rule, const RecurrenceCalendar& calendar = {})
{
    QStringList days;
    for (auto next = rule.NextOccurrence({}, calendar); next && days.size() < 3;) {
        EXPECT_TRUE(rule.OccursOn(*next, calendar));
        days += next->ToQDate().toString("yy-MM-dd");
        // NextOccurrence counts the given day itself, so the search goes on from the day after;
        // otherwise it would return the same day forever.
        next = rule.NextOccurrence(un_date_time(next->ToQDate().addDays(1)), calendar);
    }
    return days.join(' ');
}

TEST(Recurrence, EveryPatternFindsItsDaysAndSurvivesStorage)
{
    // Friday 5 January lies in the week of kStart. Asking for the opposite parity must skip it and
    // begin on the 12th.
    const int parity = RvosGetWeekParity(kStart, WeekStart::Sunday);
    // weekdays is a bit mask with Sunday as bit 0: 10 is 2 + 8, Monday and Wednesday, and 32 is
    // Friday. weekday is a number that counts from Sunday as 1, so Friday is 6. A day the month
    // lacks falls back to its last day without changing the rule: the 31st gives 29 February, then
    // 31 March.
    const struct
    {
        RecurrenceRule rule;
        const char* description;
        const char* days;
    } cases[] = {
        {{.pattern = Daily}, "Every day", "24-01-01 24-01-02 24-01-03"},
        {{.pattern = Weekly, .weekdays = 10}, "Every Mon, Wed", "24-01-01 24-01-03 24-01-08"},
        {{.pattern = BiWeekly, .weekdays = 32, .weekParity = 1 - parity},
         "Every other Friday",
         "24-01-12 24-01-26 24-02-09"},
        {{.pattern = MonthlyDate, .day = 31}, "31st day of every month", "24-01-31 24-02-29 24-03-31"},
        {{.pattern = MonthlyWeekday, .occurrence = 2, .weekday = 1},
         "2nd Sunday of every month",
         "24-01-14 24-02-11 24-03-10"},
        {{.pattern = QuarterlyDate, .day = kLast}, "Last day of every quarter", "24-03-31 24-06-30 24-09-30"},
        {{.pattern = QuarterlyWeekday, .occurrence = 12, .weekday = 2},
         "12th Monday of every quarter",
         "24-03-18 24-06-17 24-09-16"},
        {{.pattern = YearlyDate, .day = 29, .month = 2}, "Every Feb 29", "24-02-29 25-02-28 26-02-28"},
        {{.pattern = YearlyWeekday, .occurrence = kLast, .weekday = 6, .month = 11},
         "Last Friday of every November",
         "24-11-29 25-11-28 26-11-27"},
    };
    for (auto [rule, description, days] : cases) {
        rule.start = kStart;
        // Far beyond the three days compared, so it leaves them alone but makes the stored form
        // carry an exclusion.
        rule.Exclude({2030, 1, 1});
        EXPECT_EQ(rule.Describe({}), description);
        EXPECT_EQ(FirstThree(rule), days) << description;
        EXPECT_EQ(RecurrenceRule::FromBytes(rule.ToBytes()), rule) << description;
    }
}

TEST(Recurrence, QuartersBeginWhereTheDatabaseSays)
{
    const RecurrenceRule rule{.pattern = QuarterlyDate, .day = 1, .start = kStart};
    // 1115 is month times 100 plus day, 15 November. Quarters then begin on the 15th of February,
    // May, August and November, and day 1 is that first day.
    EXPECT_EQ(FirstThree(rule, {.quarterStart = 1115}), "24-02-15 24-05-15 24-08-15");
}

TEST(Recurrence, StartEndAndExclusionsLimitTheDays)
{
    RecurrenceRule rule{.pattern = Daily, .start = kStart, .end = {2024, 1, 3}};
    // The exclusion has a time part, yet it removes the whole day. The end date itself still
    // counts.
    rule.Exclude({2024, 1, 2, 600});
    EXPECT_EQ(FirstThree(rule), "24-01-01 24-01-03");
    EXPECT_FALSE(rule.OccursOn({2023, 12, 31}, {}));
    EXPECT_FALSE(rule.OccursOn({2024, 1, 2}, {}));
}

TEST(Recurrence, StoredFormIsFixedAndBearsDamage)
{
    const QByteArray bytes =
        RecurrenceRule{.pattern = YearlyWeekday, .occurrence = kLast, .weekday = 6, .month = 11, .start = kStart}
            .ToBytes();
    // Read as little-endian whatever the machine, since the bytes must be the same everywhere.
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.data()), 4 << 11);
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.data() + 2), 6 << 9 | 91 << 2);

    // Input that is too short or makes no sense yields a rule that does not recur. A weekly rule
    // without weekdays could never find a day, so it comes back as None but keeps its start.
    EXPECT_FALSE(RecurrenceRule::FromBytes(bytes.left(5)).IsRecurring());
    EXPECT_FALSE(RecurrenceRule::FromBytes(QByteArray(13, '\xFF')).IsRecurring());
    EXPECT_TRUE(RecurrenceRule{}.ToBytes().isEmpty());
    const RecurrenceRule withoutDays =
        RecurrenceRule::FromBytes(RecurrenceRule{.pattern = Weekly, .start = kStart}.ToBytes());
    EXPECT_EQ(withoutDays.pattern, None);
    EXPECT_EQ(withoutDays.start, kStart);
}

TEST(Recurrence, TheEntrysBitsAndTheDetailOfDailyAndWeeklyAreCarriedThrough)
{
    using Words = std::pair<quint16, quint16>;
    const auto words = [](const QByteArray& bytes) {
        return Words(qFromLittleEndian<quint16>(bytes.data()), qFromLittleEndian<quint16>(bytes.data() + 2));
    };
    QByteArray stored = RecurrenceRule{.pattern = Weekly, .weekdays = 10, .start = kStart}.ToBytes();
    // Only the first four bytes are replaced; the dates behind them stay valid. The low 11 bits of
    // the first word and the low 2 of the second belong to the entry. The second word has the
    // weekdays from bit 9 and a detail field of 7 bits from bit 2.
    qToLittleEndian<quint16>(0x5A5, stored.data());
    qToLittleEndian<quint16>(10 << 9 | 3 << 2 | 2, stored.data() + 2);

    RecurrenceRule rule = RecurrenceRule::FromBytes(stored);
    EXPECT_EQ(rule.pattern, Weekly);
    EXPECT_EQ(rule.weekdays, 10);
    EXPECT_EQ(rule.ToBytes(), stored);
    // Daily is stored like a weekly rule with all seven weekday bits, 127. The detail 3 has no
    // meaning for either pattern but must survive.
    rule.pattern = Daily;
    EXPECT_EQ(words(rule.ToBytes()), Words(0x5A5, 127 << 9 | 3 << 2 | 2));
    // This pattern does use the detail field, so the weekday 4 replaces the 3 that was carried
    // along.
    rule.pattern = MonthlyWeekday;
    rule.occurrence = 2;
    rule.weekday = 4;
    EXPECT_EQ(words(rule.ToBytes()), Words(2 << 11 | 0x5A5, 2 << 9 | 4 << 2 | 2));

    const RecurrenceRule ended = rule.Ended();
    EXPECT_FALSE(ended.IsRecurring());
    EXPECT_EQ(ended.entryBits, rule.entryBits);
    EXPECT_EQ(ended.DetailField(), 4);
}

} // namespace
