/*
 * Turns dates, times of day, durations and intervals into text. The user's preferences decide the
 * order of day and month and the 12 or 24 hour clock, while month and day names stay English.
 * Durations are counted in tenths of a minute and move to larger units as they grow, with enough
 * digits for a parser to get the same whole minutes back.
 */
#include "rvdb/format/DateFormat.h"

#include "res/Strings.h"
#include "res/ids/Records.h"
#include "rvdb/system/UserRecord.h"

#include <QLocale>

#include <algorithm>
#include <array>

namespace {

constexpr std::int64_t kMinute = 10; // in tenths
constexpr std::int64_t kHour = kMinutesPerHour * kMinute;
constexpr std::int64_t kDay = kMinutesPerDay * kMinute;
constexpr std::int64_t kWeek = kDaysPerWeek * kDay;
constexpr std::int64_t kNumberLimit = 1000; // the parser takes smaller numbers only

QString Padded(std::int64_t number, int digits)
{
    return QString::number(number).rightJustified(digits, u'0');
}

// A decimal number of `unit`s. The parser drops remainders, so the fraction is rounded up.
QString InUnits(std::int64_t tenths, std::int64_t unit, int digits)
{
    // 1000 hours are 41.66666... days and come out as 41.6667. Cut to 41.6666 they would read back
    // as 59999 minutes instead of 60000.
    std::int64_t scale = 1;
    for (int i = 0; i < digits; ++i)
        scale *= 10;
    const std::int64_t scaled = (tenths * scale + unit - 1) / unit;
    QString text = QString::number(scaled / scale) + u'.' + Padded(scaled % scale, digits);
    // The point ends this loop, so zeros of the whole number survive: "40.0000" becomes "40." and
    // then "40".
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace

QString RvdbFormatDate(un_date_time date, DateStyle style, const MNSysUserInfo& preferences)
{
    if (!date.HasDate())
        return LoadString(Str::ValueNone);

    // The C locale gives the same names whatever language the system uses.
    const QLocale english = QLocale::c();
    const QString month = english.monthName(date.Month(), QLocale::ShortFormat);
    const QString day = QString::number(date.Day());
    const QString year = QString::number(date.Year());
    QString dayAndMonth = preferences.dayFirst ? day + u' ' + month : month + u' ' + day;
    if (style == DateStyle::WithoutYear)
        return dayAndMonth;
    if (style == DateStyle::Compact)
        return dayAndMonth + u',' + year;

    QString plain = dayAndMonth + (preferences.dayFirst ? " " : ", ") + year;
    // An invalid date has no weekday to put in front.
    if (style == DateStyle::Plain || !date.IsValidDate())
        return plain;
    return english.dayName(date.ToQDate().dayOfWeek(), QLocale::ShortFormat) + u'-' + plain;
}

QString RvdbFormatTime(int minutes, TimeStyle style, const MNSysUserInfo& preferences)
{
    constexpr int kHoursOnDial = 12;
    // 1440 is accepted as the end of the day, and reads "24:00" or the text for midnight. Beyond
    // the range only the edit style shows a text.
    if (minutes < 0 || minutes > kMinutesPerDay)
        return style == TimeStyle::Edit ? LoadString(Str::ValueNone) : QString();

    const int hour = minutes / kMinutesPerHour;
    const QString minute = u':' + Padded(minutes % kMinutesPerHour, 2);
    if (preferences.militaryTime)
        return Padded(hour, 2) + minute;
    if (minutes == kMinutesPerDay)
        return LoadString(Str::ValueMidnight);
    // Maps 0 and 12 to 12, and 13 to 1: (13 + 11) % 12 + 1 = 1.
    const int onDial = (hour + kHoursOnDial - 1) % kHoursOnDial + 1;
    return QString::number(onDial) + minute + (hour < kHoursOnDial ? " am" : " pm");
}

QString RvdbFormatDuration(std::int64_t tenthsOfMinutes)
{
    const std::int64_t tenths = std::max<std::int64_t>(tenthsOfMinutes, 0);
    if (tenths < kHour)
        return InUnits(tenths, kMinute, 1) + " min";
    // Drops tenths of a minute: 905 gives "1:30 hr".
    if (tenths < kNumberLimit * kHour)
        return QString::number(tenths / kHour) + u':' + Padded(tenths % kHour / kMinute, 2) + " hr";

    const std::int64_t wholeMinutes = tenths - tenths % kMinute;
    if (tenths < kNumberLimit * kDay)
        return InUnits(wholeMinutes, kDay, 4) + " d";
    // Weeks need a fifth digit. 0.0001 of a week is 1.008 minutes, so rounding up at four digits
    // could add a minute.
    return InUnits(wholeMinutes, kWeek, 5) + " w";
}

QString RvdbFormatInterval(std::int64_t count, IntervalUnit unit)
{
    // Indexed by the value of IntervalUnit, so the order must match that type.
    static constexpr std::array kUnits = {" day", " week", " month", " year"};
    return QString::number(count) + kUnits[static_cast<std::size_t>(unit)] + (count == 1 ? "" : "s");
}
