/*
 * Finds where one visible character ends and the next begins in UTF-16 text. A cheap test on a
 * single code unit settles the plain cases, and Qt's grapheme finder decides the others.
 * CharacterStart has no backward search of its own: it steps back to a sure boundary and walks
 * forward again.
 */
#include "editor/text/Characters.h"

#include "rvos/Text.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

constexpr char16_t kFirstCombiningMark = 0x300;
// The finder sees only this many code units, which bounds the cost of a step; a longer cluster is
// cut here.
constexpr int kLongestCharacter = 32;

bool StandsAlone(QChar unit)
{
    if (unit.unicode() < kFirstCombiningMark)
        return true;
    // Separate Hangul jamo are letters but join their neighbours into a syllable; precomposed
    // syllables have a decomposition and stand alone.
    const bool isSyllablePart =
        unit.script() == QChar::Script_Hangul && unit.decompositionTag() == QChar::NoDecomposition;
    return (unit.isLetterOrNumber() || unit.isPunct() || unit.isSpace()) && !isSyllablePart;
}

// Spares nearly all text the cost of the Unicode segmentation rules.
bool IsPlainBoundary(QStringView text, int offset)
{
    return offset <= 0 || offset >= text.size() || StandsAlone(text[offset]);
}

} // namespace

int NextCharacter(QStringView text, int offset)
{
    if (IsPlainBoundary(text, offset + 1))
        return std::min(offset + 1, int(text.size()));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.mid(offset, kLongestCharacter));
    return offset + int(finder.toNextBoundary());
}

int PreviousCharacter(QStringView text, int offset)
{
    return CharacterStart(text, offset - 1);
}

int CharacterStart(QStringView text, int offset)
{
    offset = std::clamp(offset, 0, int(text.size()));
    int start = offset;
    while (!IsPlainBoundary(text, start))
        --start;
    while (start < offset) {
        const int next = NextCharacter(text, start);
        if (next > offset)
            break;
        start = next;
    }
    return start;
}

int StoredLength(QStringView text)
{
    return int(RvosCountCharacters(text));
}

QStringView WholeCharacters(QStringView text, int length)
{
    // The cut by stored length may fall inside a character, so it is moved back.
    return text.first(CharacterStart(text, int(RvosCopyField(text, std::max(length, 0)).size())));
}

QString FoldLineEnds(QString text)
{
    // CR LF goes first, or its CR would become a blank before the line end.
    return text.replace(QStringLiteral("\r\n"), kLineEnd).replace(u'\r', u' ').replace(QChar::Null, u' ');
}
