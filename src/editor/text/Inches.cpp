/*
 * Converts between hundredths of an inch, device units and the text of an input field, in whole
 * numbers that round towards zero.
 */
#include "editor/text/Inches.h"

#include <QRegularExpression>

namespace {

constexpr int kHundredthsPerInch = 100;
constexpr int kDefaultTabWidth = 25;

} // namespace

int EffectiveTabWidth(int hundredths)
{
    return hundredths > 0 ? hundredths : kDefaultTabWidth;
}

int HundredthsToUnits(int hundredths, int unitsPerInch)
{
    // The product is formed in 64 bits, as it can exceed an int before the division.
    return int(qint64{hundredths} * unitsPerInch / kHundredthsPerInch);
}

int UnitsToHundredths(int units, int unitsPerInch)
{
    return units * kHundredthsPerInch / unitsPerInch;
}

QString FormatInches(int hundredths)
{
    return QString::asprintf("%01d.%02d", hundredths / kHundredthsPerInch, hundredths % kHundredthsPerInch);
}

std::optional<int> ParseInches(QStringView text)
{
    // Seven digits at most keep the result within an int: 9999999.99 gives 999999999.
    static const QRegularExpression kInches(QStringLiteral(R"(\A([0-9]{0,7})(?:\.([0-9]*))?\z)"));
    const QRegularExpressionMatch match = kInches.match(text.toString());
    if (!match.hasMatch())
        return std::nullopt;
    // Decimals are padded or cut to two: "2.5" gives 200 + 50, "1.239" gives 100 + 23.
    return match.captured(1).toInt() * kHundredthsPerInch + match.captured(2).leftJustified(2, u'0', true).toInt();
}
