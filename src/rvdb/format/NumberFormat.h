// Decimal numbers, amounts of money and priorities as text, in forms that typed fields read back.
#pragma once

#include <QString>

#include <cstdint>

/// `value` divided by `scale`, to at most three places and without trailing zeros: "1.25", "3".
QString RvdbFormatThousandths(std::int64_t value, int scale = 1000);

struct Currency
{
    QString symbol = "$";
    QChar decimalSeparator = u'.';
};

/// "$12.50"; a third place is shown when it is not zero.
QString RvdbFormatAmount(std::int64_t thousandths, const Currency& currency = {});

/// 0 is "High", 1 to 9 the digit, 10 to 99 "A", "A1" ... "I9", 100 "Low", anything else "No".
QString RvdbFormatPriority(int priority);

/// "1st", "2nd", "11th", "23rd".
QString RvdbFormatOrdinal(int number);
