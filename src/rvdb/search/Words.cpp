#include "rvdb/search/Words.h"

#include "rvos/Text.h"

#include <algorithm>

namespace {

// The notes editor's invisible mark, which may stand in the middle of a word.
constexpr QChar kZeroWidthMark(0x7F);

bool IsWordCharacter(char32_t character)
{
    return QChar::isLetterOrNumber(character) || (character > 0x7F && QChar::isMark(character));
}

char16_t CodeOf(QChar character)
{
    return character.unicode();
}

char16_t CodeOf(char byte)
{
    return static_cast<unsigned char>(byte);
}

template <class Character>
bool IsAsciiWordCharacter(Character character)
{
    const char16_t c = CodeOf(character);
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// `token` is compared as RvosFoldAscii makes it, which leaves a folded one as it is.
template <class Text>
bool Holds(Text token, QStringView word, bool wholeWords)
{
    if (token.size() < word.size() || (wholeWords && token.size() != word.size()))
        return false;
    const auto fold = [](auto c) { return RvosFoldAscii(QChar(CodeOf(c))); };
    return std::ranges::equal(token.first(word.size()), word, {}, fold);
}

template <class Text>
void Look(Text token, const QStringList& words, bool wholeWords, std::uint64_t& found)
{
    for (qsizetype word = 0; word < words.size(); ++word) {
        if ((found >> word & 1) == 0 && Holds(token, words[word], wholeWords))
            found |= std::uint64_t{1} << word;
    }
}

void FindFoldedWords(const QString& text, const QStringList& words, bool wholeWords, std::uint64_t& found)
{
    const QString folded = WordsOf(text);
    for (const QStringView token : QStringView(folded).tokenize(u' ', Qt::SkipEmptyParts))
        Look(token, words, wholeWords, found);
}

QString ToString(QStringView text)
{
    return text.toString();
}

QString ToString(QByteArrayView utf8)
{
    return QString::fromUtf8(utf8);
}

// Folding takes a character apart, or drops it, on its own: so the text is cut where ASCII other than letters and
// digits separates words, and only the pieces with more than those are folded. A plain piece folds as RvosFoldAscii
// folds each of its characters; the zero-width mark, which words are read across, stays inside a piece.
template <class Text>
void FindWordsOf(Text text, const QStringList& words, bool wholeWords, std::uint64_t& found)
{
    const auto separates = [](auto c) { return CodeOf(c) < kZeroWidthMark.unicode() && !IsAsciiWordCharacter(c); };
    const auto isPlain = [](auto c) { return IsAsciiWordCharacter(c); };
    for (auto end = text.begin(); end != text.end();) {
        const auto start = std::find_if_not(end, text.end(), separates);
        end = std::find_if(start, text.end(), separates);
        const Text piece = text.sliced(start - text.begin(), end - start);
        if (std::ranges::all_of(piece, isPlain))
            Look(piece, words, wholeWords, found);
        else
            FindFoldedWords(ToString(piece), words, wholeWords, found);
    }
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

void FindWords(QStringView text, const QStringList& words, bool wholeWords, std::uint64_t& found)
{
    FindWordsOf(text, words, wholeWords, found);
}

void FindWords(QByteArrayView text, const QStringList& words, bool wholeWords, std::uint64_t& found)
{
    FindWordsOf(text, words, wholeWords, found);
}
