/*
 * Keeps a text and the rows that cover it in step. Setting the text, the breaker or the widths
 * wraps everything again, while Replace re-breaks from the first affected row until the new rows
 * meet the old ones. There is at least one row at all times, which the row lookups rely on.
 */
#include "editor/text/WrappedText.h"

#include "editor/text/Characters.h"

#include <algorithm>
#include <utility>

WrappedText::WrappedText(LineBreaker breaker, QString text) : mBreaker(std::move(breaker))
{
    SetText(std::move(text));
}

QChar WrappedText::At(int offset) const
{
    return offset >= 0 && offset < Length() ? mText[offset] : kLineEnd;
}

void WrappedText::SetText(QString text)
{
    mText = std::move(text);
    mLineEnds = int(mText.count(kLineEnd));
    WrapAll();
}

void WrappedText::Replace(TextRange range, QStringView replacement)
{
    const auto first = mRows.begin() + FirstRowAffectedAt(range.start);
    auto behind =
        std::partition_point(first + 1, mRows.end(), [&](const TextRow& row) { return row.start < range.end; });

    // Counted before the text changes, because Slice must still see the characters that go.
    mLineEnds += int(replacement.count(kLineEnd) - Slice(range).count(kLineEnd));
    mText.replace(range.start, range.Length(), replacement.data(), replacement.size());
    const int growth = int(replacement.size()) - range.Length();
    // Shifts the old rows behind the edit to their new offsets, so they can be compared with fresh
    // ones. Replacing 2 characters by 5 turns a row {20, 30} into {23, 33}.
    std::for_each(behind, mRows.end(), [growth](TextRow& row) {
        row.start += growth;
        row.end += growth;
    });

    // Once a row behind the edit comes out as it was, so do all that follow it.
    std::vector<TextRow> rows{mBreaker.RowAt(mText, first->start, first->indent)};
    for (;;) {
        if (IsLast(rows.back())) {
            behind = mRows.end();
            break;
        }
        const TextRow next = mBreaker.RowAfter(mText, rows.back());
        // Old rows that start before the new one can no longer match it and are dropped.
        behind = std::find_if(behind, mRows.end(), [&](const TextRow& row) { return row.start >= next.start; });
        if (behind != mRows.end() && *behind == next)
            break;
        rows.push_back(next);
    }
    mRows.insert(mRows.erase(first, behind), rows.begin(), rows.end());
}

void WrappedText::SetBreaker(LineBreaker breaker)
{
    mBreaker = std::move(breaker);
    WrapAll();
}

void WrappedText::SetWidths(double tabWidth, double wrapWidth)
{
    if (tabWidth == mBreaker.TabWidth() && wrapWidth == mBreaker.WrapWidth())
        return;
    mBreaker.SetWidths(tabWidth, wrapWidth);
    WrapAll();
}

int WrappedText::RowOf(int offset) const
{
    // An offset shared by two rows belongs to the later one: with rows starting at 0, 10 and 20,
    // offset 10 gives row 1.
    const auto behind = std::ranges::upper_bound(mRows, offset, {}, &TextRow::start);
    return std::max(int(behind - mRows.begin()) - 1, 0);
}

TextRange WrappedText::Content(int row) const
{
    const TextRow& whole = Row(row);
    // An empty row must not look at the character before it, which is the line end of the previous
    // row.
    const bool hasLineEnd = whole.end > whole.start && At(whole.end - 1) == kLineEnd;
    return {whole.start, hasLineEnd ? whole.end - 1 : whole.end};
}

double WrappedText::XOf(int row, int offset) const
{
    return mBreaker.XOf(mText, Row(row), offset);
}

int WrappedText::OffsetAt(int row, double x, LineBreaker::Snap snap) const
{
    return mBreaker.OffsetAt(mText, Row(row), x, snap);
}

void WrappedText::WrapAll()
{
    mRows.assign(1, mBreaker.FirstRow(mText));
    while (!IsLast(mRows.back()))
        mRows.push_back(mBreaker.RowAfter(mText, mRows.back()));
}

// A row's end depends on the word that did not fit on it, so the row before the edited word may change too.
int WrappedText::FirstRowAffectedAt(int offset) const
{
    if (At(offset - 1) != kLineEnd)
        offset = PreviousCharacter(mText, offset);
    // Bounds the walk back through a very long word.
    const int earliest = offset - 2 * LineBreaker::kLongestRow;
    while (offset > earliest && !IsBlank(At(offset - 1)) && At(offset - 1) != kLineEnd)
        --offset;
    // Without a line end in front, the row holding the blank before the word is taken, since a
    // shortened word may now fit there. After a line end, the previous row cannot change.
    return RowOf(At(offset - 1) == kLineEnd ? offset : offset - 1);
}

// A text that ends with a line end has an empty last row.
bool WrappedText::IsLast(const TextRow& row) const
{
    // Two letters and a line end give the rows {0, 3} and {3, 3}, and only the second is the last.
    return row.end == Length() && (row.start == row.end || At(row.end - 1) != kLineEnd);
}
