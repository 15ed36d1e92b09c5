// Comparing and cutting texts. Lengths are counted in characters, and no character is ever split.
#pragma once

#include <QString>

#include <compare>

/// The form in which names are sorted: upper case, without accents.
QString RvosFoldText(QStringView text);

/// Orders two texts without regard to case or accents.
std::strong_ordering RvosCompareStrings(QStringView a, QStringView b);

/// Orders the first `length` characters of two names without regard to case.
std::strong_ordering RvosCompareNames(QStringView a, QStringView b, qsizetype length);

/// The first text that sorts after every text beginning with this one; empty for an empty text.
QString RvosIncrementString(QStringView text);

qsizetype RvosCountCharacters(QStringView text);

/// At most `length` characters from character `start` on.
QString RvosCopySubstring(QStringView text, qsizetype start, qsizetype length);

/// The text cut to fit a field of `width` characters.
QString RvosCopyField(QStringView text, qsizetype width);

/// The text without the blanks at either end.
QString RvosTrimString(QStringView text);
