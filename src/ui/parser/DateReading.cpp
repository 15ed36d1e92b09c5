/*
 * Reads a typed date relative to the present. ReadDate first looks for a word such as "tomorrow"
 * or "next" and then for a weekday. Text without digits is settled from these alone, while text
 * with digits goes to WrittenDate, where a weekday can help to find a missing year. Whatever
 * cannot be read gives no value.
 */
#include "ui/parser/Readings.h"
#include "ui/parser/Tokens.h"

#include <algorithm>
#include <cstdlib>

namespace free_text {

namespace {

constexpr QStringView kDateSeparators = u",-/. ";
constexpr int kMaxYearDigits = 4;
constexpr int kShortYearDigits = 2;

enum class DateWord { None, Last, Next, This, Today, Tomorrow, Yesterday };

// The token shares its first letter with the word, and is a piece of it.
DateWord LookupDateWord(const Token& token)
{
    struct Row
    {
        QStringView name;
        DateWord word;
        int minLetters;
    };
    static constexpr Row kWords[] = {{u"LAST", DateWord::Last, 1},         {u"NEXT", DateWord::Next, 1},
                                     {u"THIS", DateWord::This, 1},         {u"TODAY", DateWord::Today, 3},
                                     {u"TOMORROW", DateWord::Tomorrow, 3}, {u"YESTERDAY", DateWord::Yesterday, 3}};
    for (const Row& row : kWords) {
        // Any piece of the word will do, not just its beginning, as long as the first letters
        // agree. "TOD" is today and "TOM" tomorrow, but "TO" is too short for either.
        if (token.At(0) == row.name[0] && token.text.size() >= row.minLetters && row.name.contains(token.text))
            return row.word;
    }
    return DateWord::None;
}

std::optional<un_date_time> DaysFrom(un_date_time date, int days)
{
    return RvosAddToDate(date, days, DateUnit::Day) ? std::optional(date) : std::nullopt;
}

std::optional<un_date_time> RelativeWeekday(DateWord word, Qt::DayOfWeek weekday, un_date_time now, WeekStart weekStart)
{
    // Qt counts from Monday as 1 to Sunday as 7. For weeks that start on Sunday, Sunday becomes 7
    // % 7 + 1 = 1 and Saturday 7.
    const int place = weekStart == WeekStart::Monday ? weekday : weekday % kDaysPerWeek + 1;
    // The distance in days from today within the current week, negative for days gone by. On a
    // Wednesday in a week starting on Sunday, Friday is 6 - 4 = 2; "last" makes it -5 and "next"
    // 9.
    const int inThisWeek = place - RvosGetWeekday(now, weekStart);
    switch (word) {
    case DateWord::Last:
        return DaysFrom(now, inThisWeek - kDaysPerWeek);
    case DateWord::This:
        return DaysFrom(now, inThisWeek);
    case DateWord::Next:
        return DaysFrom(now, inThisWeek + kDaysPerWeek);
    default:
        // A weekday alone always lies ahead: on that Wednesday, Monday is -2 + 7 = 5 days away,
        // and Wednesday itself means a week from now.
        return DaysFrom(now, inThisWeek > 0 ? inThisWeek : inThisWeek + kDaysPerWeek);
    }
}

// A year of two digits goes to the century that brings it nearest to the present.
std::optional<int> TypedYear(const Token& token, int thisYear)
{
    const std::optional<int> year = token.Number();
    if (!year || token.text.size() > kMaxYearDigits)
        return std::nullopt;
    if (token.text.size() > kShortYearDigits)
        return year;
    const int earlier = 1900 + *year;
    const int later = 2000 + *year;
    // In 2024, "80" becomes 1980, 44 years away against 56, and "70" becomes 2070. A tie, as with
    // "74", goes to the later century.
    return std::abs(earlier - thisYear) < std::abs(later - thisYear) ? earlier : later;
}

// The coming such day, unless the weekday points to this year's or last year's.
int ImpliedYear(int month, int day, std::optional<Qt::DayOfWeek> weekday, un_date_time now)
{
    // On 10 March 2024, "Fri 5 Jan" means 2024 and "Thu 5 Jan" 2023, as the weekdays fit those
    // years. If neither fits, the weekday is ignored. An impossible date has the weekday 0, which
    // matches nothing, and is refused later by WrittenDate.
    for (const int year : {now.Year(), now.Year() - 1}) {
        if (weekday && QDate(year, month, day).dayOfWeek() == *weekday)
            return year;
    }
    // Today's own date does not count as passed and stays in this year.
    const bool hasPassed = std::pair(month, day) < std::pair(now.Month(), now.Day());
    return hasPassed ? now.Year() + 1 : now.Year();
}

std::optional<un_date_time> WrittenDate(const Tokens& tokens, std::optional<Qt::DayOfWeek> weekday, un_date_time now,
                                        bool dayBeforeMonth)
{
    if (tokens.count < 2 || tokens.count > 3)
        return std::nullopt;

    // A month name settles the order wherever it stands; the user's preference decides only
    // between numbers. "3/4" is 3 April with the day first and March 4 otherwise.
    const bool dayFirst = !LookupMonth(tokens[0]) && (dayBeforeMonth || LookupMonth(tokens[1]));
    const Token& monthToken = tokens[dayFirst ? 1 : 0];
    const std::optional<int> day = tokens[dayFirst ? 0 : 1].Number();
    const std::optional<int> month = monthToken.IsWord() ? LookupMonth(monthToken) : monthToken.Number();
    if (!day || !month)
        return std::nullopt;

    const std::optional<int> year =
        tokens[2].IsEmpty() ? ImpliedYear(*month, *day, weekday, now) : TypedYear(tokens[2], now.Year());
    // Day and month have not been checked until here, so this is what refuses 31 April or a month
    // of 13.
    if (!year || *year < kFirstYear || *year > kLastYear || !QDate::isValid(*year, *month, *day))
        return std::nullopt;
    // The date keeps the present time of day.
    return un_date_time(*year, *month, *day, now.Minutes());
}

} // namespace

std::optional<un_date_time> ReadDate(QStringView text, un_date_time now, const ParseOptions& options)
{
    Tokens tokens = TokenizeText(text);
    if (!CheckSeparators(tokens, kDateSeparators))
        return std::nullopt;
    const bool hasDigits = std::any_of(text.begin(), text.end(), IsAsciiDigit);

    DateWord word = LookupDateWord(tokens[0]);
    if (word == DateWord::This && tokens.count == 1) // "th" is Thursday
        word = DateWord::None;
    if (word == DateWord::Today)
        return now;
    // Words such as "next" go with a weekday, not with a written date, so "next 5/3" is refused.
    if (word != DateWord::None && hasDigits)
        return std::nullopt;
    if (word == DateWord::Tomorrow || word == DateWord::Yesterday)
        return DaysFrom(now, word == DateWord::Tomorrow ? 1 : -1);

    // After "last", "next" or "this" the weekday is the second token, otherwise the first.
    const std::optional<Qt::DayOfWeek> weekday = LookupWeekday(tokens[word == DateWord::None ? 0 : 1]);
    if (!hasDigits)
        return weekday ? RelativeWeekday(word, *weekday, now, options.weekStart) : std::nullopt;
    // WrittenDate expects only day, month and perhaps year, so the weekday is taken off the front
    // and passed separately.
    if (weekday)
        tokens.DropFirst();
    return WrittenDate(tokens, weekday, now, options.dayBeforeMonth);
}

} // namespace free_text
