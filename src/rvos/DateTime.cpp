/*
 * Leaves the calendar to QDate: the packed fields are turned into a QDate, moved or counted there,
 * and packed again. The comparisons work on the packed fields themselves and do not ask whether a
 * date is possible.
 */
#include "rvos/DateTime.h"

namespace {

bool IsInRange(QDate date)
{
    return date.isValid() && date.year() >= kFirstYear && date.year() <= kLastYear;
}

int MinuteOfDay(un_date_time date)
{
    return date.HasTime() ? date.Minutes() : 0;
}

bool Move(un_date_time& date, qint64 count, DateUnit unit)
{
    // 347 years of 366 days make 127002. A larger count would leave the range in any unit, and
    // refusing it here keeps the product with kDaysPerWeek and the cast to int from overflowing.
    constexpr qint64 kDaysInRange = qint64{kLastYear - kFirstYear + 1} * 366;
    if (!date.IsValidDate() || qAbs(count) > kDaysInRange)
        return false;

    const QDate start = date.ToQDate();
    const QDate moved = unit == DateUnit::Month ? start.addMonths(static_cast<int>(count))
                                                : start.addDays(unit == DateUnit::Week ? count * kDaysPerWeek : count);
    if (!IsInRange(moved))
        return false;
    // The minutes are passed on as they are, so kNoTime stays kNoTime.
    date = un_date_time(moved, date.Minutes());
    return true;
}

} // namespace

un_date_time::un_date_time(QDate date, int minutes) : un_date_time(date.year(), date.month(), date.day(), minutes) {}

bool un_date_time::IsValidDate() const
{
    return IsInRange(ToQDate());
}

std::strong_ordering RvosCompareDates(un_date_time a, un_date_time b)
{
    // The year is in the highest bits, then month and day, so with equal minutes the packed
    // numbers sort as the calendar does.
    const auto day = [](un_date_time date) { return date.HasDate() ? date.WithMinutes(0).Bits() : 0; };
    return day(a) <=> day(b);
}

std::strong_ordering RvosCompareDateTimes(un_date_time a, un_date_time b)
{
    const auto byDay = RvosCompareDates(a, b);
    return byDay != 0 ? byDay : MinuteOfDay(a) <=> MinuteOfDay(b);
}

bool RvosAddToDate(un_date_time& date, int count, DateUnit unit)
{
    return Move(date, count, unit);
}

bool RvosSubtractFromDate(un_date_time& date, int count, DateUnit unit)
{
    // Widened before the minus sign, because the lowest int has no positive counterpart.
    return Move(date, -qint64{count}, unit);
}

int RvosGetDayNumber(un_date_time date)
{
    const QDate day = date.ToQDate();
    return day.isValid() ? static_cast<int>(day.toJulianDay()) : 0;
}

std::int64_t RvosGetMinuteNumber(un_date_time date)
{
    // Needs 64 bits: a day number near 2460000 gives about 3.5 billion minutes.
    return std::int64_t{RvosGetDayNumber(date)} * kMinutesPerDay + MinuteOfDay(date);
}

int RvosGetWeekday(un_date_time date, WeekStart weekStart)
{
    const int fromMonday = date.ToQDate().dayOfWeek();
    // Qt counts Monday as 1 and Sunday as 7. For weeks from Sunday, 7 becomes 1 and 6 becomes 7;
    // the 0 of an impossible date passes through.
    return fromMonday == 0 || weekStart == WeekStart::Monday ? fromMonday : fromMonday % kDaysPerWeek + 1;
}

bool RvosCheckWeekday(un_date_time date, Qt::DayOfWeek weekday)
{
    return date.ToQDate().dayOfWeek() == weekday;
}

int RvosGetWeekParity(un_date_time date, WeekStart weekStart)
{
    // Day numbers that divide by seven are Mondays.
    const int shift = weekStart == WeekStart::Sunday ? 1 : 0;
    // With the shift, a Sunday, whose day number leaves 6 when divided by seven, already counts to
    // the week that follows.
    return (RvosGetDayNumber(date) + shift) / kDaysPerWeek % 2;
}

int RvosDaysInMonth(int year, int month)
{
    return QDate(year, month, 1).daysInMonth();
}
