/*
 * Supplies the cutting, number reading and name lookup on which the other readings are built.
 * TokenizeText walks the text once, using Classify to find where a run ends and MakeToken to store
 * it in upper case. The keywords and names are in upper case too, so lookups compare directly.
 * Tokens own their text and do not depend on the typed string afterwards.
 */
#include "ui/parser/Tokens.h"

#include <algorithm>

namespace free_text {

namespace {

constexpr QStringView kSeparators = u"-,.:;'/ ";
constexpr int kMinMonthLetters = 3;

constexpr std::array<QStringView, 12> kMonths = {u"JANUARY",   u"FEBRUARY", u"MARCH",    u"APRIL",
                                                 u"MAY",       u"JUNE",     u"JULY",     u"AUGUST",
                                                 u"SEPTEMBER", u"OCTOBER",  u"NOVEMBER", u"DECEMBER"};

// The shortest beginnings that tell the weekdays apart, from Monday on.
constexpr std::array<QStringView, 7> kWeekdays = {u"M", u"TU", u"W", u"TH", u"F", u"SA", u"SU"};

enum class CharClass { Digit, Letter, Separator };

// Signs and symbols belong to whatever stands before them.
CharClass Classify(QChar c, CharClass previous)
{
    if (IsAsciiDigit(c))
        return CharClass::Digit;
    if (IsAsciiLetter(c))
        return CharClass::Letter;
    // "0#" is thus one token, which Token::Number() refuses for its symbol.
    return kSeparators.contains(c) ? CharClass::Separator : previous;
}

Token MakeToken(QStringView text, QChar separator)
{
    // What exceeds the limit is dropped and does not start another token, as TokenizeText has
    // already passed the whole run.
    QString upper = text.left(Tokens::kMaxLength).toString();
    for (QChar& c : upper) {
        if (IsAsciiLetter(c))
            c = c.toUpper();
    }
    return {upper, separator};
}

} // namespace

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool AllDigits(QStringView text)
{
    // True for an empty text as well. ReadMoney relies on that when there is no fraction.
    return std::all_of(text.begin(), text.end(), IsAsciiDigit);
}

std::optional<int> ReadNumber(QStringView text)
{
    // toInt() alone would also take a sign or blanks around the number. An empty text passes this
    // test, but toInt() then fails.
    if (!AllDigits(text))
        return std::nullopt;
    bool fits = false;
    const int number = text.toInt(&fits);
    return fits ? std::optional(number) : std::nullopt;
}

bool MeansNone(QStringView text)
{
    return text.compare(u"No", Qt::CaseInsensitive) == 0 || text.compare(u"None", Qt::CaseInsensitive) == 0;
}

bool Token::IsWord() const
{
    return IsAsciiLetter(At(0));
}

std::optional<int> Token::Number() const
{
    return ReadNumber(text);
}

void Tokens::DropFirst()
{
    std::shift_left(slot.begin(), slot.end(), 1);
    // Shifting leaves the last slot in a moved-from state, and slots past the count must read as
    // empty. The count must be above 0 on entry.
    slot.back() = {};
    --count;
}

Tokens TokenizeText(QStringView text)
{
    Tokens tokens;
    qsizetype at = 0;
    // Whatever follows the fifth token is ignored.
    while (tokens.count < Tokens::kMaxCount) {
        const qsizetype start = at;
        // A symbol at the very start counts as a separator, so "+930" gives "+" and "930". At the
        // end of the text the run is empty, which makes the empty last token of "5.".
        const CharClass kind = at < text.size() ? Classify(text[at], CharClass::Separator) : CharClass::Separator;
        while (at < text.size() && Classify(text[at], kind) == kind)
            ++at;

        const bool isLast = at == text.size();
        // Only the character right after the run is recorded: ':' for "9: 30", and null for "5d",
        // where a letter follows directly.
        const QChar separator = !isLast && kSeparators.contains(text[at]) ? text[at] : QChar();
        tokens.slot[tokens.count++] = MakeToken(text.mid(start, at - start), separator);
        if (isLast)
            break;
        // Further separators and symbols are skipped, so the next token starts with a digit or a
        // letter, or is empty at the end.
        while (at < text.size() && !IsAsciiDigit(text[at]) && !IsAsciiLetter(text[at]))
            ++at;
    }
    return tokens;
}

bool CheckSeparators(const Tokens& tokens, QStringView allowed)
{
    // All slots may be tested, because those past the count have a null separator.
    return std::ranges::all_of(tokens.slot, [allowed](const Token& token) {
        return token.separator.isNull() || allowed.contains(token.separator);
    });
}

std::optional<int> LookupMonth(const Token& token)
{
    if (token.text.size() < kMinMonthLetters)
        return std::nullopt;
    for (int index = 0; index < std::ssize(kMonths); ++index) {
        // The first month that matches wins, so "ber" is September, though October contains it
        // too.
        if (kMonths[index].contains(token.text))
            return index + 1;
    }
    return std::nullopt;
}

std::optional<Qt::DayOfWeek> LookupWeekday(const Token& token)
{
    // Months must be ruled out first, or "mar" would be Monday and "feb" Friday.
    if (LookupMonth(token))
        return std::nullopt;
    for (int index = 0; index < std::ssize(kWeekdays); ++index) {
        if (token.text.startsWith(kWeekdays[index]))
            return static_cast<Qt::DayOfWeek>(Qt::Monday + index);
    }
    return std::nullopt;
}

} // namespace free_text
