/*
 * Splits text into rows, each starting where the one before ended. RowAt adds up character widths
 * until the wrap width is reached, corrects that length by measuring whole rows if asked to, and
 * lets RowLength move the break back to a blank. RowAfter carries the hanging indent from row to
 * row. SetWidths must come before any wrapping, as both widths start at 0.
 */
#include "editor/text/LineBreaker.h"

#include "editor/text/Characters.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

bool EndsParagraph(QStringView text, int offset)
{
    return offset == text.size() || text[offset] == kLineEnd;
}

int RowLength(QStringView rest, int fitting)
{
    if (!EndsParagraph(rest, fitting)) {
        for (int length = fitting; length > 0; --length) {
            // With "ab cd" and 4 fitting, the row becomes "ab " and has length 3. A blank that
            // carries a combining mark is taken whole.
            if (IsBlank(rest[length - 1]))
                return CharacterStart(rest, length) == length ? length : NextCharacter(rest, length - 1);
        }
        // A row takes at least one character, however narrow the wrap width; an empty row would
        // stop the wrapping from advancing.
        if (fitting == 0)
            fitting = NextCharacter(rest, 0);
    }
    return fitting < rest.size() && rest[fitting] == kLineEnd ? fitting + 1 : fitting;
}

} // namespace

LineBreaker::LineBreaker(TextWidth width, Measure measure) : mWidth(std::move(width)), mMeasure(measure)
{
    // Control characters show as blanks.
    for (char16_t code = 0; code < kIndentMarker.unicode(); ++code)
        mAsciiWidths[code] = mWidth(QString(QChar(std::max(code, u' '))));
    // The indent marker lies just outside the loop and keeps its initial width of 0.
    mAsciiWidths[kLineEnd.unicode()] = 0;
}

void LineBreaker::SetWidths(double tabWidth, double wrapWidth)
{
    mTabWidth = tabWidth;
    mWrapWidth = wrapWidth;
}

TextRow LineBreaker::FirstRow(QStringView text) const
{
    return RowAt(text, 0, 0);
}

TextRow LineBreaker::RowAfter(QStringView text, const TextRow& row) const
{
    const QStringView characters = text.sliced(row.start, row.end - row.start);
    if (characters.endsWith(kLineEnd))
        return RowAt(text, row.end, 0);
    // The last marker in a row sets the indent of the next; without one the indent is inherited,
    // and a line end resets it to 0.
    const int marker = int(characters.lastIndexOf(kIndentMarker));
    return RowAt(text, row.end, marker < 0 ? row.indent : XOf(text, row, row.start + marker));
}

TextRow LineBreaker::RowAt(QStringView text, int start, double indent) const
{
    const QStringView rest = text.sliced(start);
    int fitting = FittingLength(rest, indent);
    if (mMeasure == Measure::WholeRows)
        fitting = CorrectedLength(rest, indent, fitting);
    return {start, start + RowLength(rest, fitting), indent};
}

double LineBreaker::NextTab(double x) const
{
    // The result is always beyond x when there is a tab width: with stops every 25, both 25 and 30
    // lead to 50.
    return mTabWidth > 0 ? (std::floor(x / mTabWidth) + 1) * mTabWidth : x;
}

double LineBreaker::XOf(QStringView text, const TextRow& row, int offset) const
{
    double x = row.indent;
    for (int at = row.start; at < std::min(offset, row.end);) {
        const int next = NextCharacter(text, at);
        x = Advance(x, text.sliced(at, next - at));
        at = next;
    }
    return x;
}

int LineBreaker::OffsetAt(QStringView text, const TextRow& row, double x, Snap snap) const
{
    double left = row.indent;
    for (int at = row.start; at < row.end;) {
        const int next = NextCharacter(text, at);
        const double right = Advance(left, text.sliced(at, next - at));
        // For a character from 10 to 20 and x at 16, NearerSide passes its middle and goes on,
        // while LeftSide returns its start.
        if ((snap == Snap::NearerSide ? (left + right) / 2 : right) > x)
            return at;
        left = right;
        at = next;
    }
    return row.end;
}

double LineBreaker::Advance(double x, QStringView character) const
{
    return character.front() == kTab ? NextTab(x) : x + CharacterWidth(character);
}

double LineBreaker::CharacterWidth(QStringView character) const
{
    if (character.size() == 1 && character.front().unicode() < mAsciiWidths.size())
        return mAsciiWidths[character.front().unicode()];
    // The lookup key borrows the text without copying; the key that is inserted is a copy, because
    // the cache outlives the text.
    const auto known = mOtherWidths.constFind(QString::fromRawData(character.data(), character.size()));
    if (known != mOtherWidths.constEnd())
        return *known;
    return *mOtherWidths.insert(character.toString(), mWidth(character));
}

double LineBreaker::MeasuredEnd(QStringView row, double indent) const
{
    // Markers take no width, and each tab starts a new piece at the next stop.
    const QStringList pieces = row.toString().remove(kIndentMarker).split(kTab);
    double x = indent + mWidth(pieces.front());
    for (const QString& piece : pieces.sliced(1))
        x = NextTab(x) + mWidth(piece);
    return x;
}

int LineBreaker::FittingLength(QStringView rest, double indent) const
{
    double x = indent;
    int length = 0;
    while (!EndsParagraph(rest, length)) {
        const int next = NextCharacter(rest, length);
        x = Advance(x, rest.sliced(length, next - length));
        if (x >= mWrapWidth || next > kLongestRow)
            break;
        length = next;
    }
    return length;
}

// Starting from the estimate keeps the number of whole-row measurements small. It grows while the
// next character fits, then shrinks until the row does; 0 is possible, and RowLength deals with
// it.
int LineBreaker::CorrectedLength(QStringView rest, double indent, int estimate) const
{
    const auto fits = [&](int length) {
        return length <= kLongestRow && MeasuredEnd(rest.first(length), indent) < mWrapWidth;
    };
    int length = estimate;
    while (!EndsParagraph(rest, length) && fits(NextCharacter(rest, length)))
        length = NextCharacter(rest, length);
    while (length > 0 && !fits(length))
        length = PreviousCharacter(rest, length);
    return length;
}
