/*
 * Moves the caret and the selection over wrapped text and keeps the window's first row in step.
 * Move brings the caret into view, resolves repeated keys through Cycle, takes the step, and then
 * settles the anchor, the remembered x and the scrolling. Where a row wraps, its end and the start
 * of the next share one offset, and mAtRowEnd tells them apart. The offset is therefore set only
 * through Go and GoWithinRow, which set the flag with it. Rewrapped has to follow each new
 * wrapping of the text.
 */
#include "editor/text/TextCursor.h"

#include "editor/text/Characters.h"

#include <algorithm>
#include <array>

namespace {

// Pressing the key again goes on to the next target, and after the third the round starts over.
constexpr std::array kHomeCycle{CaretMove::Home, CaretMove::WindowTop, CaretMove::TextStart};
constexpr std::array kEndCycle{CaretMove::End, CaretMove::WindowBottom, CaretMove::TextEnd};

bool IsVertical(CaretMove move)
{
    return move == CaretMove::Up || move == CaretMove::Down || move == CaretMove::PageUp || move == CaretMove::PageDown;
}

} // namespace

TextCursor::TextCursor(const WrappedText& text) : mText(text) {}

int TextCursor::Row() const
{
    // At a row's end the offset already belongs to the next row, so the one before it is looked
    // up.
    return mText.RowOf(mAtRowEnd ? mOffset - 1 : mOffset);
}

int TextCursor::Column() const
{
    int column = 0;
    for (int at = mText.Row(Row()).start; at < mOffset; at = NextCharacter(mText.Text(), at))
        ++column;
    return column;
}

TextRange TextCursor::Selection() const
{
    return {std::min(mAnchor, mOffset), std::max(mAnchor, mOffset)};
}

void TextCursor::Move(CaretMove move, Selecting selecting)
{
    // Taken before the step, because End reaches past the line end while there is a selection.
    const bool hasSelection = selecting == Selecting::Yes || HasSelection();
    // After scrolling, keys act from the top of what is visible.
    if (!IsCaretInView())
        Go(mText.Row(mFirstRow).start);
    const CaretMove step = Cycle(move);
    if (IsVertical(step))
        MoveVertically(step, hasSelection);
    else
        Step(step, hasSelection);

    if (selecting == Selecting::No)
        mAnchor = mOffset;
    // End over an old selection lands behind the line end; with the selection gone, the caret has
    // to come back before it.
    if (!HasSelection())
        DropSelection();
    // Vertical moves leave the remembered x alone, so passing through a short row does not lose
    // the column.
    if (!IsVertical(step))
        mRememberedX = X();
    if (step == CaretMove::PreviousWord || step == CaretMove::NextWord)
        CentreOnCaret();
    else
        ScrollToCaret();
}

void TextCursor::MoveToPoint(int row, double x, Selecting selecting)
{
    row = std::clamp(row, 0, mText.LastRow());
    const int offset = mText.OffsetAt(row, x);
    const int contentEnd = mText.Content(row).end;

    // Dragging past the end of a row takes its line end along, unless that would be all that is selected.
    const bool takesLineEnd = selecting == Selecting::Yes && mAnchor < contentEnd;
    GoWithinRow(row, takesLineEnd ? offset : std::min(offset, contentEnd));
    if (selecting == Selecting::No)
        mAnchor = mOffset;
    ForgetEarlierMoves();
    ScrollToCaret();
}

void TextCursor::Place(int offset)
{
    Go(CharacterStart(mText.Text(), offset));
    mAnchor = mOffset;
    ForgetEarlierMoves();
    ScrollToCaret();
}

void TextCursor::Select(int anchor, int caret)
{
    mAnchor = CharacterStart(mText.Text(), anchor);
    Go(CharacterStart(mText.Text(), caret));
    ForgetEarlierMoves();
    CentreOnCaret();
}

void TextCursor::DropSelection()
{
    // Only the end of a selection may lie behind a line end.
    if (mAtRowEnd && mText.At(mOffset - 1) == kLineEnd)
        Go(mOffset - 1);
    mAnchor = mOffset;
}

int TextCursor::LastVisibleRow() const
{
    return std::min(mFirstRow + mVisibleRows - 1, mText.LastRow());
}

bool TextCursor::IsCaretInView() const
{
    return Row() >= mFirstRow && Row() <= LastVisibleRow();
}

void TextCursor::SetVisibleRows(int rows)
{
    mVisibleRows = std::max(rows, 1);
    ShowFrom(mFirstRow);
}

void TextCursor::ScrollTo(int firstRow)
{
    ShowFrom(firstRow);
    mCycleStep = 0;
}

void TextCursor::ScrollToCaret()
{
    // Scrolls no further than needed: with 10 visible rows from row 0 and the caret in row 12, row
    // 3 becomes the first.
    ShowFrom(std::clamp(mFirstRow, Row() - mVisibleRows + 1, Row()));
}

void TextCursor::Rewrapped()
{
    // The flag holds only while the offset still lies where a row begins. Kept in the middle of a
    // row, it would make Right stay where it is.
    mAtRowEnd = mAtRowEnd && mText.Row(mText.RowOf(mOffset)).start == mOffset;
    ForgetEarlierMoves();
    ShowFrom(mFirstRow);
}

void TextCursor::Step(CaretMove move, bool hasSelection)
{
    switch (move) {
    case CaretMove::Left:
        return Go(PreviousCharacter(mText.Text(), mOffset));
    case CaretMove::Right:
        // From a row's end, Right first shows the caret at the start of the next row, which is the
        // same offset.
        return Go(mAtRowEnd ? mOffset : NextCharacter(mText.Text(), mOffset));
    case CaretMove::PreviousWord:
        return Go(PreviousWord());
    case CaretMove::NextWord:
        return Go(NextWord());
    case CaretMove::BackTab:
        return GoWithinRow(Row(), BackTab());
    case CaretMove::Home:
        return Go(mText.Row(Row()).start);
    case CaretMove::End:
        return GoToRowEnd(Row(), hasSelection);
    case CaretMove::WindowTop:
        return Go(mText.Row(mFirstRow).start);
    case CaretMove::WindowBottom:
        return GoToRowEnd(LastVisibleRow(), hasSelection);
    case CaretMove::TextStart:
        return Go(0);
    case CaretMove::TextEnd:
        return Go(mText.Length());
    default:
        return;
    }
}

void TextCursor::MoveVertically(CaretMove move, bool hasSelection)
{
    const int row = Row();
    const bool isOnLastRow = row == mText.LastRow();
    // A page key does nothing once the window shows that end of the text.
    if (move == CaretMove::PageUp && mFirstRow > 0) {
        MoveByPage(-1);
    } else if (move == CaretMove::PageDown && LastVisibleRow() < mText.LastRow()) {
        MoveByPage(+1);
    } else if (move == CaretMove::Up && row > 0) {
        // Takes back a Down that ran the selection to the end of the last row.
        const bool stays = hasSelection && isOnLastRow && mOffset != RememberedOffset(row);
        Go(RememberedOffset(stays ? row : row - 1));
    } else if (move == CaretMove::Down && !isOnLastRow) {
        Go(RememberedOffset(row + 1));
    } else if (move == CaretMove::Down && hasSelection) {
        Go(mText.Length());
    }
}

void TextCursor::MoveByPage(int direction)
{
    // Caret and window move by the same distance, so the caret keeps its height in the window
    // except near the ends of the text.
    const int distance = direction * mVisibleRows;
    Go(RememberedOffset(std::clamp(Row() + distance, 0, mText.LastRow())));
    ShowFrom(mFirstRow + distance);
}

CaretMove TextCursor::Cycle(CaretMove key)
{
    // Another key starts the round again, as do a click and scrolling.
    if (key != mCycleKey)
        mCycleStep = 0;
    mCycleKey = key;
    if (key != CaretMove::Home && key != CaretMove::End)
        return key;
    const auto& cycle = key == CaretMove::Home ? kHomeCycle : kEndCycle;
    return cycle[std::size_t(mCycleStep++) % cycle.size()];
}

void TextCursor::Go(int offset)
{
    mOffset = offset;
    mAtRowEnd = false;
}

void TextCursor::GoWithinRow(int row, int offset)
{
    mOffset = offset;
    // The end of the last row is not shared with another row, so it needs no flag.
    mAtRowEnd = row < mText.LastRow() && offset == mText.Row(row).end;
}

void TextCursor::GoToRowEnd(int row, bool hasSelection)
{
    GoWithinRow(row, hasSelection ? mText.Row(row).end : mText.Content(row).end);
}

int TextCursor::RememberedOffset(int row) const
{
    const int end = mText.Row(row).end;
    // Except in the last row, the row's end offset is the start of the next row, so the caret
    // stops before the last character.
    const int last = row == mText.LastRow() ? end : PreviousCharacter(mText.Text(), end);
    return std::min(mText.OffsetAt(row, mRememberedX), last);
}

int TextCursor::NextWord() const
{
    // The search for a blank stops at the row's end, so a word broken across rows is entered again
    // at the next row.
    const int nextRow = mText.Row(mText.RowOf(mOffset)).end;
    int at = mOffset;
    while (at < nextRow && !IsBlank(mText.At(at)))
        ++at;
    while (IsBlank(mText.At(at)))
        at = NextCharacter(mText.Text(), at);
    return at;
}

int TextCursor::PreviousWord() const
{
    int at = mOffset;
    while (at > 0 && (IsBlank(mText.At(at - 1)) || mText.At(at - 1) == kLineEnd))
        --at;
    // The blanks and line ends skipped above may lead into an earlier row, so the row is looked up
    // only now. In "ab cd", offset 3 goes back to 2 and then to 0.
    const int rowStart = mText.Row(mText.RowOf(at - 1)).start;
    while (at > rowStart && !IsBlank(mText.At(at - 1)))
        --at;
    return CharacterStart(mText.Text(), at);
}

int TextCursor::BackTab() const
{
    const LineBreaker& breaker = mText.Breaker();
    // One unit before the stop at or left of the caret: with stops every 25, both 50 and 60 give
    // 49. The character covering that point is the target, so a tab ending at 50 is stepped over
    // whole.
    const double beforeStop = breaker.NextTab(X()) - breaker.TabWidth() - 1;
    return mText.OffsetAt(Row(), beforeStop, LineBreaker::Snap::LeftSide);
}

void TextCursor::ShowFrom(int row)
{
    // A text that fits the window always shows from its first row; a longer one may be scrolled
    // until only its last row is left.
    mFirstRow = mText.RowCount() <= mVisibleRows ? 0 : std::clamp(row, 0, mText.LastRow());
}

void TextCursor::CentreOnCaret()
{
    // A caret already in view leaves the window still; otherwise it lands about halfway down.
    ShowFrom(IsCaretInView() ? mFirstRow : Row() - mVisibleRows / 2);
}

void TextCursor::ForgetEarlierMoves()
{
    mRememberedX = X();
    mCycleStep = 0;
}
