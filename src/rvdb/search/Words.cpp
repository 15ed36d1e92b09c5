#include "rvdb/search/Words.h"

#include "rvos/Text.h"

namespace {

// The notes editor's invisible mark, which may stand in the middle of a word.
constexpr QChar kZeroWidthMark(0x7F);

bool IsWordCharacter(char32_t character)
{
    return QChar::isLetterOrNumber(character) || (character > 0x7F && QChar::isMark(character));
}

} // namespace

QString WordsOf(QString text)
{
    const QString folded = RvosFoldText(text.remove(kZeroWidthMark));
    QString words(u' ');
    words.reserve(folded.size() + 2);
    for (QStringView rest = folded; !rest.isEmpty();) {
        const bool isPair = rest.size() > 1 && rest[0].isHighSurrogate() && rest[1].isLowSurrogate();
        const QStringView character = rest.first(isPair ? 2 : 1);
        if (IsWordCharacter(isPair ? QChar::surrogateToUcs4(rest[0], rest[1]) : rest[0].unicode()))
            words += character;
        else if (words.back() != u' ')
            words += u' ';
        rest = rest.sliced(character.size());
    }
    if (words.back() != u' ')
        words += u' ';
    return words;
}
