/*
 * Picks the readings that suit a field's type, tries them in a fixed order and wraps the first
 * that succeeds in a ParseResult. ParseFreeText trims the text and hands it to one helper per
 * group of types. Where a sign may stand, SplitSign takes it off for the duration reading, while
 * times and dates are read from the text with its sign. The current time comes from RvosGetNow,
 * and the rules and options are only read.
 */
#include "ui/parser/FreeText.h"

#include "rvos/Clock.h"
#include "ui/parser/Readings.h"
#include "ui/parser/Tokens.h"

#include <algorithm>

using namespace free_text;

namespace {

using Sign = ST_TIME_RETURN_VAL::Sign;
using Unit = ST_TIME_RETURN_VAL::Unit;

constexpr ParseResult kRejected{};
constexpr ParseResult kNoValue{.code = ParseCode::NoValue};

struct SignedText
{
    Sign sign;
    QStringView rest;

    // Lengths are worked out without a sign and negated last, so that rounding is the same both
    // ways: "-1.5 h" is 900 tenths, then -900.
    int Apply(int value) const { return sign == Sign::Minus ? -value : value; }
};

SignedText SplitSign(QStringView text)
{
    if (text.startsWith(u'+'))
        return {Sign::Plus, text.mid(1).trimmed()};
    if (text.startsWith(u'-'))
        return {Sign::Minus, text.mid(1).trimmed()};
    return {Sign::None, text};
}

ParseResult NumberResult(ParseCode code, std::optional<int> value)
{
    return value ? ParseResult{.code = code, .value = *value} : kRejected;
}

ParseResult DateResult(std::optional<un_date_time> date)
{
    return date ? ParseResult{.code = ParseCode::Date, .date = *date} : kRejected;
}

bool IsBlankOrNone(QStringView text)
{
    return text.isEmpty() || MeansNone(text);
}

// One token whose leading digits are all zeros, such as "0", "00" or "0#".
bool ReadsAsLoneZero(QStringView text)
{
    const Tokens tokens = TokenizeText(text);
    if (tokens.count != 1)
        return false;
    const QString& token = tokens[0].text;
    // Token::Number() would refuse "0#", so only the digits in front are looked at. "05" fails,
    // because its 5 is no zero.
    const auto digits = std::find_if_not(token.begin(), token.end(), IsAsciiDigit);
    return digits != token.begin() && std::all_of(token.begin(), digits, [](QChar c) { return c == u'0'; });
}

ParseResult ParseInteger(QStringView text, const FieldRules& rules)
{
    if (IsBlankOrNone(text) || text.compare(u"Auto", Qt::CaseInsensitive) == 0)
        return kNoValue;
    // One letter L is enough, but only if the field has a last value. Otherwise the word goes to
    // ReadNumber, which takes digits alone, and is rejected.
    const bool isLast = rules.lastValue && text.startsWith(u'L', Qt::CaseInsensitive);
    return NumberResult(ParseCode::Integer, isLast ? rules.lastValue : ReadNumber(text));
}

ParseResult ParseInterval(QStringView text, FieldType type)
{
    const std::optional<ST_TIME_RETURN_VAL> interval = ReadInterval(text, type);
    return interval ? ParseResult{.code = ParseCode::Duration, .duration = *interval} : kRejected;
}

// A duration, else whichever of a time of day and a date the field takes.
ParseResult ParseDurationOrMoment(QStringView text, FieldType type, const ParseOptions& options)
{
    const SignedText typed = SplitSign(text);
    // In a Time field "0" is midnight, so it must get past this test to reach ReadTimeOfDay. In
    // the other fields it means no value.
    if (text.isEmpty() || MeansNone(typed.rest) || (type != FieldType::Time && ReadsAsLoneZero(typed.rest)))
        return kNoValue;

    // Durations go first, so "5 m" is five minutes. ReadDuration itself turns down "5 dec" and "12
    // midnight", which leaves them to the readings below.
    if (const std::optional<TypedDuration> duration = ReadDuration(typed.rest, type)) {
        // "1.5 h" gives 900 in a RealInterval field and 90 in the others. The unit says Minutes in
        // both cases, so the caller must know the field's type to read the value.
        const int length = type == FieldType::RealInterval ? duration->tenths : duration->tenths / kTenthsPerMinute;
        return {.code = ParseCode::Duration, .duration = {Unit::Minutes, typed.sign, typed.Apply(length)}};
    }
    if (type == FieldType::RealInterval)
        return kRejected;

    // The sign is still in the text here, so "+930" does not pass for half past nine.
    const ParseResult time = NumberResult(ParseCode::Time, ReadTimeOfDay(text, options));
    return time || type == FieldType::Time ? time : DateResult(ReadDate(text, RvosGetNow(), options));
}

DateUnit ToDateUnit(Unit unit)
{
    // ReadDuration lets only days, weeks and months through for a Date field, so what is left over
    // is months.
    if (unit == Unit::Days)
        return DateUnit::Day;
    return unit == Unit::Weeks ? DateUnit::Week : DateUnit::Month;
}

ParseResult ParseDateOrOffset(QStringView text, const FieldRules& rules, const ParseOptions& options)
{
    if (rules.allowNone && IsBlankOrNone(text))
        return kNoValue;

    const SignedText typed = SplitSign(text);
    const std::optional<TypedDuration> offset = ReadDuration(typed.rest, FieldType::Date);
    // Without allowNone an empty text also ends up here, since it holds no offset.
    if (!offset)
        return DateResult(ReadDate(text, RvosGetNow(), options));

    const bool hasSign = typed.sign != Sign::None;
    // "+2 w" counts from the field's own date, but "2 w" from now, even when the field has a date.
    un_date_time date = hasSign && rules.currentDate.HasDate() ? rules.currentDate : RvosGetNow();
    if (!RvosAddToDate(date, typed.Apply(offset->count), ToDateUnit(offset->unit)))
        return kRejected;
    return {.code = hasSign ? ParseCode::Duration : ParseCode::Date, .date = date};
}

} // namespace

ParseResult ParseFreeText(FieldType type, QStringView text, const FieldRules& rules, const ParseOptions& options)
{
    // The readings rely on trimmed text: ReadTimeOfDay, for one, goes by its length.
    text = text.trimmed();
    switch (type) {
    case FieldType::Integer:
        return ParseInteger(text, rules);
    case FieldType::Money:
        // Without allowNone an empty amount goes on to ReadMoney, which gives 0.
        return rules.allowNone && IsBlankOrNone(text) ? kNoValue
                                                      : NumberResult(ParseCode::Money, ReadMoney(text, options));
    case FieldType::DayInterval:
    case FieldType::HourInterval:
        return ParseInterval(text, type);
    case FieldType::RealInterval:
    case FieldType::Time:
    case FieldType::TimeDateDuration:
        return ParseDurationOrMoment(text, type, options);
    case FieldType::Date:
        return ParseDateOrOffset(text, rules, options);
    case FieldType::Text:
    case FieldType::Phone:
        break;
    }
    // As a bool this result is true, since only Rejected is false. Callers have to look at the
    // code.
    return {.code = ParseCode::Unparsed};
}
