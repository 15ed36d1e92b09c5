/*
 * Reads an amount of money as a whole number of thousandths, without floating point. ReadMoney
 * takes the currency symbol off one end, splits at the decimal separator and joins both halves
 * into one run of digits for ReadNumber.
 */
#include "ui/parser/Readings.h"
#include "ui/parser/Tokens.h"

namespace free_text {

namespace {

constexpr int kDecimals = 3;

QStringView WithoutCurrency(QStringView text, QStringView symbol)
{
    if (text.startsWith(symbol))
        return text.mid(symbol.size());
    return text.endsWith(symbol) ? text.chopped(symbol.size()) : text;
}

} // namespace

std::optional<int> ReadMoney(QStringView text, const ParseOptions& options)
{
    const QStringView amount = WithoutCurrency(text, options.currency);
    const qsizetype point = amount.indexOf(options.decimalSeparator);
    const QStringView whole = point < 0 ? amount : amount.left(point);
    const QStringView fraction = point < 0 ? QStringView() : amount.mid(point + 1);
    // This has to come before the cut to three places, which would otherwise hide the letter in
    // "1.234x".
    if (!AllDigits(fraction))
        return std::nullopt;

    // Padded or cut to three digits: "12.50" becomes "12" and "500", so 12500, and "1.2345"
    // becomes 1234. With no whole part, ".5" is 500.
    const QString thousandths = fraction.toString().leftJustified(kDecimals, u'0', true);
    return ReadNumber(whole.toString().append(thousandths));
}

} // namespace free_text
