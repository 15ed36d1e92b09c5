/*
 * Turns text such as "1.5 h" or "90 d" into a length or an interval, and gives nothing when the
 * text is neither. Both entry points cut the text with TokenizeText, want a number in the first
 * token and find the unit by the first letters of a later word, with the field's type settling
 * what M stands for. ReadDuration also works out the length in tenths of a minute, while
 * ReadInterval keeps just the count and the unit.
 */
#include "ui/parser/Readings.h"
#include "ui/parser/Tokens.h"

#include <ranges>

namespace free_text {

namespace {

using Unit = ST_TIME_RETURN_VAL::Unit;

// A month is 432000 tenths of a minute, so 999 of them make 431568000 and count times size stays
// within an int.
constexpr int kMaxCount = 999;
constexpr int kMaxHourIntervalCount = 99;
constexpr int kMaxMinutes = 59;

int TenthsOf(Unit unit)
{
    constexpr int kHour = 60 * kTenthsPerMinute;
    constexpr int kDay = 24 * kHour;
    switch (unit) {
    case Unit::Hours:
        return kHour;
    case Unit::Days:
        return kDay;
    case Unit::Weeks:
        return 7 * kDay;
    // A month's length is taken as 30 days. ParseDateOrOffset is not bound by this, as it goes by
    // the count and the unit.
    case Unit::Months:
        return 30 * kDay;
    default:
        return kTenthsPerMinute;
    }
}

// Whether the word after a number is better read as part of a time or a date: "12 midnight",
// "5 dec", "3 mar".
bool BeginsTimeOrDate(QStringView word, int count, FieldType type)
{
    if (type == FieldType::RealInterval)
        return word.startsWith(u"MID") && count == 12;
    if (word.mid(1).startsWith(u"ID"))
        return true;
    // A Time field takes no dates, so there "3 ma" may stay three minutes.
    return type != FieldType::Time && (word.startsWith(u"DE") || word.startsWith(u"MA"));
}

std::optional<Unit> UnitOfWord(const Token& word, FieldType type)
{
    const bool saysMonths = word.At(1) == u'O' || word.At(1) == u'T';
    switch (word.At(0).unicode()) {
    case u'M':
        // The second letter tells "mo" and "mth" from "min". A bare "m" is months in a Date field
        // and minutes in the others.
        return saysMonths || type == FieldType::Date ? Unit::Months : Unit::Minutes;
    case u'H':
        return Unit::Hours;
    case u'D':
        return Unit::Days;
    case u'W':
        return Unit::Weeks;
    default:
        return std::nullopt;
    }
}

bool FieldHasUnit(FieldType type, Unit unit)
{
    const bool withinDay = unit == Unit::Minutes || unit == Unit::Hours;
    switch (type) {
    case FieldType::RealInterval:
        return unit != Unit::Months;
    case FieldType::Time:
        return withinDay;
    case FieldType::Date:
        return !withinDay;
    default:
        return true;
    }
}

// size x 0.digits, rounded down. Working from the last digit, no length of text can overflow.
int FractionOf(int size, QStringView digits)
{
    int part = 0;
    // For size 600 and "25", the 5 gives 300, then the 2 gives (1200 + 300) / 10 = 150, a quarter
    // of an hour.
    for (const QChar digit : std::views::reverse(digits))
        part = (digit.digitValue() * size + part) / 10;
    return part;
}

std::optional<TypedDuration> HoursAndMinutes(int hours, const Token& minutesToken)
{
    const std::optional<int> minutes = minutesToken.Number();
    if (!minutes || *minutes > kMaxMinutes)
        return std::nullopt;
    return TypedDuration{Unit::Hours, hours, hours * TenthsOf(Unit::Hours) + *minutes * kTenthsPerMinute};
}

std::optional<Unit> IntervalUnit(const Token& word, FieldType type)
{
    const bool days = type == FieldType::DayInterval;
    const QChar letter = word.At(0);
    // "min" is no month, and "mo" no minute.
    if (word.At(1) == (days ? u'I' : u'O'))
        return std::nullopt;
    if (letter == u'M')
        return days ? Unit::Months : Unit::Minutes;
    if (!days)
        return letter == u'H' ? std::optional(Unit::Hours) : std::nullopt;
    if (letter == u'D')
        return Unit::Days;
    if (letter == u'W')
        return Unit::Weeks;
    return letter == u'Y' ? std::optional(Unit::Years) : std::nullopt;
}

} // namespace

std::optional<TypedDuration> ReadDuration(QStringView text, FieldType type)
{
    const Tokens tokens = TokenizeText(text);
    const std::optional<int> count = tokens[0].Number();
    // A number without a unit is no duration, which leaves "930" to ReadTimeOfDay.
    if (!count || *count > kMaxCount || tokens.count == 1)
        return std::nullopt;

    const bool hasSecondNumber = tokens.count > 2;
    // Only a RealInterval field takes "1:30" as a length, 600 + 300 = 900 tenths. In other fields
    // "30" names no unit below, and the text can still be a time of day.
    if (!hasSecondNumber && type == FieldType::RealInterval && tokens[0].separator == u':')
        return HoursAndMinutes(*count, tokens[1]);

    // From three tokens on, the unit must be the third, so "2 h 30 m" gives nothing.
    const Token& word = tokens[hasSecondNumber ? 2 : 1];
    const std::optional<Unit> unit = UnitOfWord(word, type);
    if (!unit || !FieldHasUnit(type, *unit) || BeginsTimeOrDate(word.text, *count, type))
        return std::nullopt;

    const int size = TenthsOf(*unit);
    if (!hasSecondNumber)
        return TypedDuration{*unit, *count, *count * size};
    // After a point the second number is a decimal fraction of the unit. After another separator
    // it is minutes, which go with hours alone, as in "1:30 h".
    if (tokens[0].separator != u'.')
        return *unit == Unit::Hours ? HoursAndMinutes(*count, tokens[1]) : std::nullopt;
    if (!AllDigits(tokens[1].text))
        return std::nullopt;
    return TypedDuration{*unit, *count, *count * size + FractionOf(size, tokens[1].text)};
}

std::optional<ST_TIME_RETURN_VAL> ReadInterval(QStringView text, FieldType type)
{
    const Tokens tokens = TokenizeText(text);
    const std::optional<int> count = tokens[0].Number();
    // These texts succeed with Unit::None and value 0, whereas nullopt makes ParseInterval reject
    // the text.
    if (tokens.count == 1 && (text.isEmpty() || MeansNone(text) || count == 0))
        return ST_TIME_RETURN_VAL{};

    const int maxCount = type == FieldType::DayInterval ? kMaxCount : kMaxHourIntervalCount;
    // Reading tokens[1] before the count is checked is fine, since unused slots are empty and an
    // empty word has no unit.
    const std::optional<Unit> unit = IntervalUnit(tokens[1], type);
    if (tokens.count != 2 || !count || *count > maxCount || !unit)
        return std::nullopt;
    return ST_TIME_RETURN_VAL{.unit = *unit, .value = *count};
}

} // namespace free_text
