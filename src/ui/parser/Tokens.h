// Cuts typed text into runs of digits and runs of letters, and knows the month and weekday names
// among them. Only ASCII digits and letters count, for the keywords are English.
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace free_text {

struct Token
{
    QString text;    ///< upper case
    QChar separator; ///< the one that ended the token; null when there was none

    bool IsEmpty() const { return text.isEmpty(); }
    bool IsWord() const;
    /// Null past the end.
    QChar At(qsizetype index) const { return index < text.size() ? text[index] : QChar(); }
    std::optional<int> Number() const;
};

/// One to five tokens. Those past the count read as empty.
struct Tokens
{
    static constexpr int kMaxCount = 5;
    static constexpr int kMaxLength = 19;

    std::array<Token, kMaxCount> slot;
    int count = 0;

    const Token& operator[](int index) const { return slot[index]; }
    void DropFirst();
};

bool IsAsciiDigit(QChar c);
bool IsAsciiLetter(QChar c);
bool AllDigits(QStringView text);

/// The value of one or more digits; nothing for any other text, or past 32 bits.
std::optional<int> ReadNumber(QStringView text);

/// "No" or "None", in any case.
bool MeansNone(QStringView text);

/// A text that ends in separators has an empty last token.
Tokens TokenizeText(QStringView text);

/// Whether every recorded separator is among the allowed ones.
bool CheckSeparators(const Tokens& tokens, QStringView allowed);

/// 1..12 for any three or more consecutive letters of a month's name.
std::optional<int> LookupMonth(const Token& token);

/// One letter is enough, two for T and S. A month's name is no weekday.
std::optional<Qt::DayOfWeek> LookupWeekday(const Token& token);

} // namespace free_text
