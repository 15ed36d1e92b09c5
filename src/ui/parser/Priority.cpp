/*
 * Turns a typed priority into its number. ParsePriority tries the words first, then strips the
 * text to ASCII letters and digits and reads what is left as a plain number or, through
 * ReadLettered, as a letter with an optional digit.
 */
#include "ui/parser/Priority.h"

#include "ui/parser/Tokens.h"

#include <QString>

using namespace free_text;

namespace {

constexpr int kLetterStep = 10;

std::optional<int> ReadLettered(QStringView code, ZeroDigit zeroDigit)
{
    // The code must not be empty, which ParsePriority has checked. The letters end at i, so that
    // "i9" gives 90 + 9 = 99, the last step before Low.
    if (code[0] < u'a' || code[0] > u'i')
        return std::nullopt;
    const int tens = (code[0].unicode() - u'a' + 1) * kLetterStep;
    if (code.size() == 1)
        return tens;
    const std::optional<int> digit = ReadNumber(code.mid(1));
    // Where it is allowed, "b0" gives 20, the same as "b".
    if (!digit || (*digit == 0 && zeroDigit == ZeroDigit::Refused))
        return std::nullopt;
    return tens + *digit;
}

} // namespace

std::optional<int> ParsePriority(QStringView text, ZeroDigit zeroDigit)
{
    QString code = text.trimmed().toString().toLower();
    // Two letters settle the word. This must come before the length check, which would refuse
    // "high".
    if (code.startsWith(u"hi"))
        return kPriorityHigh;
    if (code.startsWith(u"lo"))
        return kPriorityLow;
    if (code.startsWith(u"no"))
        return kPriorityNone;

    code.removeIf([](QChar c) { return !IsAsciiLetter(c) && !IsAsciiDigit(c); });
    if (code.isEmpty())
        return kPriorityNone;
    // The one code of three characters, so it is tested ahead of the limit of two.
    if (code == u"100")
        return kPriorityLow;
    if (code.size() > 2)
        return std::nullopt;
    return IsAsciiDigit(code[0]) ? ReadNumber(code) : ReadLettered(code, zeroDigit);
}
