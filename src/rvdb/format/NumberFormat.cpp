/*
 * Turns whole numbers into text without floating point. Sign and digits are made separately, so
 * that a currency symbol can stand between them.
 */
#include "rvdb/format/NumberFormat.h"

#include <cstdlib>

namespace {

constexpr int kThousand = 1000;

QString Decimal(std::int64_t thousandths, QChar separator, int leastPlaces)
{
    const std::int64_t size = std::abs(thousandths);
    // Padding keeps the places right: 1050 leaves 50, which becomes "050" and then "05", giving
    // "1.05".
    QString fraction = QString::number(size % kThousand).rightJustified(3, u'0');
    while (fraction.size() > leastPlaces && fraction.endsWith(u'0'))
        fraction.chop(1);
    const QString whole = QString::number(size / kThousand);
    return fraction.isEmpty() ? whole : whole + separator + fraction;
}

QString Sign(std::int64_t value)
{
    return value < 0 ? "-" : "";
}

} // namespace

QString RvdbFormatThousandths(std::int64_t value, int scale)
{
    // Division cuts towards zero, and the sign is taken from the result, so -1 at scale 2000 gives
    // "0" and not "-0".
    const std::int64_t thousandths = scale > 0 ? value * kThousand / scale : 0;
    return Sign(thousandths) + Decimal(thousandths, u'.', 0);
}

QString RvdbFormatAmount(std::int64_t thousandths, const Currency& currency)
{
    return Sign(thousandths) + currency.symbol + Decimal(thousandths, currency.decimalSeparator, 2);
}

QString RvdbFormatPriority(int priority)
{
    constexpr int kLow = 100;
    constexpr int kPerLetter = 10;
    if (priority < 0 || priority > kLow)
        return "No";
    if (priority == 0 || priority == kLow)
        return priority == 0 ? "High" : "Low";

    // 37 gives letter 3 and digit 7, "C7"; 20 gives "B" alone, and 5 has no letter.
    const int letter = priority / kPerLetter;
    const int digit = priority % kPerLetter;
    return (letter > 0 ? QString(QChar(u'A' + letter - 1)) : QString()) + (digit > 0 ? QString::number(digit) : "");
}

QString RvdbFormatOrdinal(int number)
{
    const int ones = number / 10 == 1 ? 0 : number % 10;
    return QString::number(number) + (ones == 1 ? "st" : ones == 2 ? "nd" : ones == 3 ? "rd" : "th");
}
