/*
 * Checks the packed date type and the functions that move, compare and place dates in weeks, then
 * a clock that tests can set. A date may lack its time or its date part, and the cases show how
 * either gap is stored, compared and refused.
 */
#include "rvos/DateTime.h"

#include "rvos/Clock.h"
#include "support/Printers.h"

using namespace std::chrono_literals;

TEST(DateTime, PacksItsFieldsAsStoredFilesExpect)
{
    // The year starts at bit 20, the month at 16 and the day at 11; the low 11 bits hold the
    // minute of the day, here 570 for 9:30. All 11 set means no time.
    EXPECT_EQ(un_date_time(1995, 7, 19, 570).Bits(), 1995U << 20 | 7U << 16 | 19U << 11 | 570U);
    EXPECT_EQ(un_date_time().Bits(), 0x7FFU);
    EXPECT_FALSE(un_date_time::FromBits(0xFFFFF).HasDate());
}

TEST(DateTime, MovesKeepTheTimeClampToTheMonthAndStayInRange)
{
    // An empty `to` means that the move is refused and the date left as it was. Ten weeks from 25
    // December 1899 end on 5 March, as 1900 had no 29 February.
    const struct
    {
        un_date_time from;
        int count;
        DateUnit unit;
        std::optional<un_date_time> to;
    } cases[] = {
        {{2023, 1, 31, 600}, 1, DateUnit::Month, {{2023, 2, 28, 600}}},
        {{2024, 3, 31}, -1, DateUnit::Month, {{2024, 2, 29}}},
        {{1899, 12, 25}, 10, DateUnit::Week, {{1900, 3, 5}}},
        {{2099, 12, 31}, 1, DateUnit::Day, {}},
        {{1753, 1, 1}, -1, DateUnit::Day, {}},
        {{2026, 1, 1}, INT_MAX, DateUnit::Month, {}},
        {{2026, 2, 30}, 1, DateUnit::Day, {}},
        {{}, 1, DateUnit::Day, {}},
    };
    for (const auto& [from, count, unit, to] : cases) {
        un_date_time date = from;
        EXPECT_EQ(RvosAddToDate(date, count, unit), to.has_value());
        EXPECT_EQ(date, to.value_or(from));
    }
}

TEST(DateTime, ComparesByDayOrByMinute)
{
    const un_date_time morning(2026, 5, 4, 540);
    const un_date_time evening(2026, 5, 4, 1200);
    EXPECT_TRUE(RvosCompareDates(morning, evening) == 0);
    EXPECT_TRUE(RvosCompareDateTimes(morning, evening) < 0);
    // A date without a time sorts before every time of its day, although its stored minute bits
    // are the largest possible.
    EXPECT_TRUE(RvosCompareDateTimes(morning.WithoutTime(), morning) < 0);
    EXPECT_TRUE(RvosCompareDates(un_date_time(0, 12, 31), un_date_time()) == 0);
}

TEST(DateTime, WeeksFollowTheirFirstDayAndAlternateAcrossYearEnds)
{
    for (const WeekStart start : {WeekStart::Sunday, WeekStart::Monday}) {
        for (QDate day(2020, 12, 1); day < QDate(2028, 2, 1); day = day.addDays(1)) {
            const un_date_time date(day);
            // Parity must flip exactly on the first day of each week, also where a year ends in
            // mid-week.
            const bool changes =
                RvosGetWeekParity(date, start) != RvosGetWeekParity(un_date_time(day.addDays(-1)), start);
            ASSERT_EQ(changes, RvosGetWeekday(date, start) == 1);
        }
    }
    EXPECT_EQ(RvosGetWeekday({1995, 11, 19}, WeekStart::Sunday), 1);
    EXPECT_TRUE(RvosCheckWeekday({1995, 11, 19}, Qt::Sunday));
    EXPECT_FALSE(RvosCheckWeekday({1995, 15, 31}, Qt::Sunday));
}

TEST(Clock, CanBeSetAndAdvanced)
{
    ManualClock clock({2026, 12, 31, 1439});
    // Seconds are kept though the result shows minutes: 59 of them stay within 23:59, and one more
    // rolls over day, month and year.
    clock.Advance(59s);
    EXPECT_EQ(RvosGetNow(), un_date_time(2026, 12, 31, 1439));
    clock.Advance(1s);
    EXPECT_EQ(RvosGetNow(), un_date_time(2027, 1, 1, 0));
}
