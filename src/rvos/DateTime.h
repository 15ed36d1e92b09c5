// Dates and times of day, packed into 32 bits, and the arithmetic on them.
#pragma once

#include <QDate>

#include <compare>
#include <cstdint>

inline constexpr int kFirstYear = 1753;
inline constexpr int kLastYear = 2099;
inline constexpr int kMinutesPerHour = 60;
inline constexpr int kMinutesPerDay = 24 * kMinutesPerHour;
inline constexpr int kDaysPerWeek = 7;

/// A date, a time of day, both or neither. Bits 0-10 hold the minutes since midnight, 11-15 the day, 16-19 the month
/// and 20-31 the year. The fields may hold an impossible date: see IsValidDate.
class un_date_time
{
public:
    static constexpr int kNoTime = 2047;

    /// Neither a date nor a time.
    constexpr un_date_time() = default;
    constexpr un_date_time(int year, int month, int day, int minutes = kNoTime)
        : mBits(Field(year, 20, 12) | Field(month, 16, 4) | Field(day, 11, 5) | Field(minutes, 0, 11))
    {
    }
    explicit un_date_time(QDate date, int minutes = kNoTime);

    static constexpr un_date_time FromBits(std::uint32_t bits)
    {
        un_date_time value;
        value.mBits = bits;
        return value;
    }
    constexpr std::uint32_t Bits() const { return mBits; }

    constexpr int Year() const { return static_cast<int>(mBits >> 20); }
    constexpr int Month() const { return static_cast<int>(mBits >> 16 & 0xF); }
    constexpr int Day() const { return static_cast<int>(mBits >> 11 & 0x1F); }
    constexpr int Minutes() const { return static_cast<int>(mBits & 0x7FF); }

    constexpr bool HasDate() const { return Year() != 0; }
    constexpr bool HasTime() const { return Minutes() != kNoTime; }

    /// A day of the calendar from kFirstYear to kLastYear.
    bool IsValidDate() const;
    QDate ToQDate() const { return {Year(), Month(), Day()}; }

    constexpr un_date_time WithMinutes(int minutes) const { return {Year(), Month(), Day(), minutes}; }
    constexpr un_date_time WithoutTime() const { return WithMinutes(kNoTime); }
    constexpr un_date_time WithDateOf(un_date_time other) const { return other.WithMinutes(Minutes()); }

    /// Equal in every bit. To order two values, use RvosCompareDates or RvosCompareDateTimes.
    constexpr bool operator==(const un_date_time&) const = default;

private:
    static constexpr std::uint32_t Field(int value, int shift, int width)
    {
        return (static_cast<std::uint32_t>(value) & ((1U << width) - 1)) << shift;
    }

    std::uint32_t mBits = kNoTime;
};

enum class DateUnit { Day, Week, Month };
enum class WeekStart { Sunday, Monday };

/// Orders by day alone; a value without a date comes first.
std::strong_ordering RvosCompareDates(un_date_time a, un_date_time b);

/// Orders by day and minute; no time of day counts as the start of the day.
std::strong_ordering RvosCompareDateTimes(un_date_time a, un_date_time b);

/// Moves the date and keeps the time of day; a day that the new month lacks becomes its last. Answers false and
/// leaves the date when it is not valid or would leave the range of years.
bool RvosAddToDate(un_date_time& date, int count, DateUnit unit);
bool RvosSubtractFromDate(un_date_time& date, int count, DateUnit unit);

/// A count of days that grows by one from each day to the next; 0 for an impossible date.
int RvosGetDayNumber(un_date_time date);

/// A count of minutes in the same manner; no time of day counts as the start of the day.
std::int64_t RvosGetMinuteNumber(un_date_time date);

/// The place of the day in its week, 1 to 7; 0 for an impossible date.
int RvosGetWeekday(un_date_time date, WeekStart weekStart);

/// Whether the date is a possible one and falls on that weekday.
bool RvosCheckWeekday(un_date_time date, Qt::DayOfWeek weekday);

/// 0 or 1, alternating from each week to the next, also across the end of a year.
int RvosGetWeekParity(un_date_time date, WeekStart weekStart);

/// 0 for a month that does not exist.
int RvosDaysInMonth(int year, int month);
