/*
 * Works out on which days an entry recurs, words the rule for the user, and turns it into stored
 * bytes and back. FitsPattern answers for the pattern alone; OccursOn and NextOccurrence add the
 * start, the end and the exclusions around it. Encode and Decode translate between a rule and its
 * packed fields and must be changed together, while ToBytes and FromBytes place those fields in
 * two 16-bit words followed by the dates. A rule for which IsRecurring is false loses its pattern
 * on that trip and keeps the rest.
 */
#include "rvdb/schedule/Recurrence.h"

#include "res/Strings.h"
#include "res/ids/Records.h"
#include "rvdb/format/DateFormat.h"
#include "rvdb/format/NumberFormat.h"
#include "rvos/Units.h"

#include <QDataStream>
#include <QIODevice>
#include <QLocale>

#include <algorithm>
#include <bit>

namespace {

using enum RecurrencePattern;

constexpr int kMonthsPerQuarter = 3;
// Describe puts a yearly rule's month and day into this year, so that 29 February makes a valid
// date.
constexpr int kLeapYear = 2000;

// A month or a quarter.
struct Period
{
    QDate first;
    QDate last;
};

// Qt counts from Monday 1 to Sunday 7, the rules from Sunday 1 to Saturday 7. The remainder turns
// Sunday's 7 into 0 before 1 is added, and Monday's 1 becomes 2.
int WeekdayOf(QDate date)
{
    return date.dayOfWeek() % kDaysPerWeek + 1;
}

bool HasWeekday(int weekdays, int weekday)
{
    return (weekdays >> (weekday - 1) & 1) != 0;
}

Period MonthOf(QDate date)
{
    return {QDate(date.year(), date.month(), 1), QDate(date.year(), date.month(), date.daysInMonth())};
}

// The quarter need not begin with a month. With a start of 215 (15 February), 10 May is 0 months
// into its quarter by month alone, which gives 15 May; that is after the date, so the quarter is
// 15 February to 14 May.
Period QuarterOf(QDate date, int quarterStart)
{
    // Every month has this day, so the date built below is valid and moving it by months never
    // shortens it.
    constexpr int kLatestStartDay = 28;
    const int month = std::clamp(quarterStart / 100, 1, kMonthsPerYear);
    const int day = std::clamp(quarterStart % 100, 1, kLatestStartDay);
    // Adding a year's months keeps the remainder from going negative: January with a quarter that
    // starts in December gives 1 - 12 + 12 = 1 month into it.
    const int monthsInto = (date.month() - month + kMonthsPerYear) % kMonthsPerQuarter;
    QDate first = QDate(date.year(), date.month(), day).addMonths(-monthsInto);
    if (first > date)
        first = first.addMonths(-kMonthsPerQuarter);
    return {first, first.addMonths(kMonthsPerQuarter).addDays(-1)};
}

// A day beyond the period falls on its last day: day 31 in April gives 1 May, which is cut back to
// 30 April.
bool IsNthDay(QDate date, Period period, int day)
{
    return date == (day == RecurrenceRule::kLast ? period.last : std::min(period.first.addDays(day - 1), period.last));
}

// Unlike a day number, an occurrence that the period lacks is not moved: a month with four Fridays
// has no match for a fifth.
bool IsNthWeekday(QDate date, Period period, const RecurrenceRule& rule)
{
    if (WeekdayOf(date) != rule.weekday)
        return false;
    if (rule.occurrence == RecurrenceRule::kLast)
        return date.daysTo(period.last) < kDaysPerWeek;
    // Counts blocks of seven days from the start of the period, whatever weekday that is. The 15th
    // of a month is 14 days in, so 14 / 7 + 1 makes it the third of its weekday.
    return period.first.daysTo(date) / kDaysPerWeek + 1 == rule.occurrence;
}

// Looks at neither the start, the end nor the exclusions; callers check these themselves.
bool FitsPattern(const RecurrenceRule& rule, QDate date, const RecurrenceCalendar& calendar)
{
    switch (rule.pattern) {
    case None:
        break;
    case Daily:
        return true;
    case Weekly:
        return HasWeekday(rule.weekdays, WeekdayOf(date));
    case BiWeekly:
        return HasWeekday(rule.weekdays, WeekdayOf(date)) &&
               RvosGetWeekParity(un_date_time(date), calendar.weekStart) == rule.weekParity;
    case MonthlyDate:
        return IsNthDay(date, MonthOf(date), rule.day);
    case MonthlyWeekday:
        return IsNthWeekday(date, MonthOf(date), rule);
    case QuarterlyDate:
        return IsNthDay(date, QuarterOf(date, calendar.quarterStart), rule.day);
    case QuarterlyWeekday:
        return IsNthWeekday(date, QuarterOf(date, calendar.quarterStart), rule);
    case YearlyDate:
        return date.month() == rule.month && IsNthDay(date, MonthOf(date), rule.day);
    case YearlyWeekday:
        return date.month() == rule.month && IsNthWeekday(date, MonthOf(date), rule);
    }
    return false;
}

// A rule without an end still gets a last day, which also bounds the search in NextOccurrence.
QDate LastDayOf(const RecurrenceRule& rule)
{
    return (rule.end.IsValidDate() ? rule.end : RecurrenceRule::kNever).ToQDate();
}

QString Ordinal(int number)
{
    return number == RecurrenceRule::kLast ? LoadString(Str::OrdinalLast) : RvdbFormatOrdinal(number);
}

// The way back from WeekdayOf to Qt's numbers. The C locale gives English names whatever the
// system's language.
QString WeekdayName(int weekday, QLocale::FormatType length)
{
    return QLocale::c().dayName(weekday == 1 ? Qt::Sunday : weekday - 1, length);
}

// One day is written in full and several are shortened, which keeps the text brief: all seven take
// 33 characters with their separators.
QString WeekdayList(int weekdays)
{
    const bool single = std::has_single_bit(static_cast<unsigned>(weekdays));
    QStringList names;
    for (int weekday = 1; weekday <= kDaysPerWeek; ++weekday) {
        if (HasWeekday(weekdays, weekday))
            names += WeekdayName(weekday, single ? QLocale::LongFormat : QLocale::ShortFormat);
    }
    return names.join(", ");
}

// The stored form of a pattern: a group, and two fields of seven bits.
enum class Group { Days, BiWeekly, Monthly, Quarterly, Yearly };

// The group is stored as its position in the enumeration, so existing values must keep their
// order.
struct Encoded
{
    Group group = Group::Days;
    int main = 0;
    int detail = 0;
};

// The first word has the group above 11 entry bits. The second has main in bits 9-15, detail in
// bits 2-8 and the two remaining entry bits at the bottom.
constexpr int kGroupShift = 11, kMainShift = 9, kDetailShift = 2, kFieldMask = 0x7F;
constexpr int kEntryBitsOfFirstWord = 0x7FF, kEntryBitsOfSecondWord = 0x3, kSecondWordShift = 11;
// A yearly weekday packs two values into detail: the month in the low four bits and the occurrence
// above them. kLast is too large for the three bits left there, so 5 stands for it.
constexpr int kYearlyOccurrenceShift = 4, kYearlyMonthMask = 0xF, kYearlyLast = 5;

// Daily has no group of its own: it is the Days group with all seven weekdays set, and None is
// that group with no weekday.
Encoded Encode(const RecurrenceRule& rule)
{
    switch (rule.pattern) {
    case None:
        return {Group::Days, 0, rule.keptDetail};
    case Daily:
        return {Group::Days, RecurrenceRule::kEveryWeekday, rule.keptDetail};
    case Weekly:
        return {Group::Days, rule.weekdays, rule.keptDetail};
    case BiWeekly:
        return {Group::BiWeekly, rule.weekdays, rule.weekParity};
    case MonthlyDate:
        return {Group::Monthly, rule.day};
    case MonthlyWeekday:
        return {Group::Monthly, rule.occurrence, rule.weekday};
    case QuarterlyDate:
        return {Group::Quarterly, rule.day};
    case QuarterlyWeekday:
        return {Group::Quarterly, rule.occurrence, rule.weekday};
    case YearlyDate:
        return {Group::Yearly, rule.day, rule.month};
    case YearlyWeekday:
        // The last Friday of November has main 6 and detail 11 | 5 << 4 = 91.
        return {Group::Yearly, rule.weekday,
                rule.month | std::min(rule.occurrence, kYearlyLast) << kYearlyOccurrenceShift};
    }
    return {};
}

RecurrenceRule Decode(Encoded code)
{
    const auto [group, main, detail] = code;
    switch (group) {
    case Group::Days:
        if (main == 0)
            return {.keptDetail = detail};
        if (main == RecurrenceRule::kEveryWeekday)
            return {.pattern = Daily, .keptDetail = detail};
        return {.pattern = Weekly, .weekdays = main, .keptDetail = detail};
    case Group::BiWeekly:
        return {.pattern = BiWeekly, .weekdays = main, .weekParity = detail != 0};
    case Group::Monthly:
    case Group::Quarterly: {
        const bool monthly = group == Group::Monthly;
        // Weekdays start at 1, so a detail of 0 marks the form with a day number.
        if (detail == 0)
            return {.pattern = monthly ? MonthlyDate : QuarterlyDate, .day = main};
        return {.pattern = monthly ? MonthlyWeekday : QuarterlyWeekday, .occurrence = main, .weekday = detail};
    }
    case Group::Yearly: {
        // An occurrence of 1 or more adds at least 16, so a detail up to 12 can only be a plain
        // month. 91 splits into occurrence 5, read as kLast, and month 11.
        if (detail <= kMonthsPerYear)
            return {.pattern = YearlyDate, .day = main, .month = detail};
        const int occurrence = detail >> kYearlyOccurrenceShift;
        return {.pattern = YearlyWeekday,
                .occurrence = occurrence == kYearlyLast ? RecurrenceRule::kLast : occurrence,
                .weekday = main,
                .month = detail & kYearlyMonthMask};
    }
    }
    // The group has five bits in the stored word, so values beyond the enumeration can arrive;
    // they read as a rule without a pattern.
    return {};
}

} // namespace

// Asks Encode, so that the answer is what would be stored for the current pattern, cut to its
// seven bits.
int RecurrenceRule::DetailField() const
{
    return Encode(*this).detail & kFieldMask;
}

RecurrenceRule RecurrenceRule::Ended() const
{
    // Takes the detail from DetailField, not from keptDetail, so that a pattern's own value
    // outlives it: a Bi-Weekly rule of parity 1 ends with a kept detail of 1.
    return {.entryBits = entryBits, .keptDetail = DetailField()};
}

RecurrenceRule RecurrenceRule::Kept() const
{
    RecurrenceRule kept = Ended();
    kept.start = start;
    kept.end = end;
    kept.excluded = excluded;
    return kept;
}

// A weekly or bi-weekly rule with no weekday could never occur, so it counts as not in force, like
// one without a start.
bool RecurrenceRule::IsRecurring() const
{
    const bool lacksWeekdays = (pattern == Weekly || pattern == BiWeekly) && weekdays == 0;
    return pattern != None && !lacksWeekdays && start.IsValidDate();
}

// Compares whole days, so the first and last day both count, whatever times of day are involved.
bool RecurrenceRule::OccursOn(un_date_time date, const RecurrenceCalendar& calendar) const
{
    const QDate asked = date.ToQDate();
    return IsRecurring() && date.IsValidDate() && asked >= start.ToQDate() && asked <= LastDayOf(*this) &&
           !excluded.contains(asked) && FitsPattern(*this, asked, calendar);
}

std::optional<un_date_time> RecurrenceRule::NextOccurrence(un_date_time from, const RecurrenceCalendar& calendar) const
{
    if (!IsRecurring())
        return std::nullopt;
    const QDate last = LastDayOf(*this);
    // Goes day by day, since the patterns share no common step. An excluded day is passed over and
    // the search goes on. From 10 February at minute 540, a daily rule that starts on 1 March
    // gives 1 March at minute 540.
    for (QDate date = std::max(from.ToQDate(), start.ToQDate()); date <= last; date = date.addDays(1)) {
        if (FitsPattern(*this, date, calendar) && !excluded.contains(date))
            return un_date_time(date, from.Minutes());
    }
    return std::nullopt;
}

// Words the pattern alone: start, end and exclusions do not show, and a rule without a start is
// still described.
QString RecurrenceRule::Describe(const MNSysUserInfo& preferences) const
{
    const QString nthDay = Ordinal(day) + u' ' + LoadString(Str::OrdinalDay);
    const QString nthWeekday = Ordinal(occurrence) + u' ' + WeekdayName(weekday, QLocale::LongFormat);
    switch (pattern) {
    case None:
        break;
    case Daily:
        return LoadString(Str::RecursDaily);
    case Weekly:
        // Matches the stored form, from which such a rule returns as Daily.
        if (weekdays == kEveryWeekday)
            return LoadString(Str::RecursDaily);
        return FormatString(Str::RecursWeekly, WeekdayList(weekdays));
    case BiWeekly:
        return FormatString(Str::RecursBiWeekly, WeekdayList(weekdays));
    case MonthlyDate:
        return FormatString(Str::RecursMonthly, nthDay);
    case MonthlyWeekday:
        return FormatString(Str::RecursMonthly, nthWeekday);
    case QuarterlyDate:
        return FormatString(Str::RecursQuarterly, nthDay);
    case QuarterlyWeekday:
        return FormatString(Str::RecursQuarterly, nthWeekday);
    case YearlyDate:
        return FormatString(Str::RecursYearlyOnDate,
                            RvdbFormatDate({kLeapYear, month, day}, DateStyle::WithoutYear, preferences));
    case YearlyWeekday:
        return FormatString(Str::RecursYearlyOnWeekday, nthWeekday, QLocale::c().monthName(month));
    }
    return LoadString(Str::ValueNone);
}

QByteArray RecurrenceRule::ToBytes() const
{
    QByteArray bytes;
    // An empty array means a rule with nothing to keep, and FromBytes turns it back into a default
    // rule.
    const bool keepsAnything =
        entryBits != 0 || DetailField() != 0 || start != un_date_time() || end != un_date_time() || !excluded.empty();
    if (!IsRecurring() && !keepsAnything)
        return bytes;
    // A rule that is not in force is stored as no pattern at all, with what it keeps.
    const Encoded code = IsRecurring() ? Encode(*this) : Encoded{Group::Days, 0, DetailField()};
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream is big-endian by default, so writer and reader must both set this.
    out.setByteOrder(QDataStream::LittleEndian);
    // With no entry bits, the last Friday of November gives 4 << 11 = 8192 and 6 << 9 | 91 << 2 =
    // 3436. Entry bits 0x1801 would add 1 to the first word and 3 to the second.
    out << static_cast<quint16>(static_cast<int>(code.group) << kGroupShift | (entryBits & kEntryBitsOfFirstWord))
        << static_cast<quint16>((code.main & kFieldMask) << kMainShift | (code.detail & kFieldMask) << kDetailShift |
                                (entryBits >> kSecondWordShift & kEntryBitsOfSecondWord))
        << start.Bits() << end.Bits();
    // The exclusions have no count before them; they run to the end of the bytes, so nothing can
    // be stored after them. The set is sorted, so equal sets are written in the same order.
    for (const QDate date : excluded)
        out << un_date_time(date).Bits();
    return bytes;
}

RecurrenceRule RecurrenceRule::FromBytes(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {};
    QDataStream in(bytes.toByteArray());
    in.setByteOrder(QDataStream::LittleEndian);
    const auto readDate = [&in] {
        quint32 bits = 0;
        in >> bits;
        return un_date_time::FromBits(bits);
    };

    quint16 groupWord = 0;
    quint16 fieldWord = 0;
    in >> groupWord >> fieldWord;
    RecurrenceRule rule = Decode({static_cast<Group>(groupWord >> kGroupShift), fieldWord >> kMainShift,
                                  fieldWord >> kDetailShift & kFieldMask});
    // Has to follow Decode, which returns a whole new rule with no entry bits.
    rule.entryBits = (groupWord & kEntryBitsOfFirstWord) | (fieldWord & kEntryBitsOfSecondWord) << kSecondWordShift;
    rule.start = readDate();
    rule.end = readDate();
    while (!in.atEnd())
        rule.Exclude(readDate());
    // Drops a pattern that is not in force, such as Daily without a start, just as ToBytes does,
    // so that a rule does not change on being stored again.
    return rule.IsRecurring() ? rule : rule.Kept();
}
