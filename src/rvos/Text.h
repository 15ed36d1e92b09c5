// Comparing and cutting texts. Lengths are counted in characters, and no character is ever split.
#pragma once

#include <QString>

#include <algorithm>
#include <compare>

/// The form in which names are sorted: upper case, without accents.
QString RvosFoldText(QStringView text);

/// Most texts are plain ASCII, and fold a character at a time: a-z to A-Z, the rest as it is.
inline bool RvosIsAscii(QStringView text)
{
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
}
inline QChar RvosFoldAscii(QChar c)
{
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - (u'a' - u'A')) : c;
}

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
