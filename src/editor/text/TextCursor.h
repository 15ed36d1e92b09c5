// Where the user is in a wrapped text: the caret, the selection and the rows in view, with every way of moving them.
#pragma once

#include "editor/text/WrappedText.h"

enum class CaretMove {
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    PreviousWord,
    NextWord,
    BackTab,
    Home, ///< Repeated: start of the row, of the window, of the text.
    End,  ///< Repeated: end of the row, of the window, of the text.
    WindowTop,
    WindowBottom,
    TextStart,
    TextEnd,
};

enum class Selecting { No, Yes };

class TextCursor
{
public:
    explicit TextCursor(const WrappedText& text);

    int Offset() const { return mOffset; }
    int Row() const;
    double X() const { return mText.XOf(Row(), mOffset); }

    /// The number of characters left of the caret in its row.
    int Column() const;

    bool HasSelection() const { return mAnchor != mOffset; }
    TextRange Selection() const;

    void Move(CaretMove move, Selecting selecting = Selecting::No);
    void MoveToPoint(int row, double x, Selecting selecting);

    /// Drops the selection and scrolls just far enough to show the caret.
    void Place(int offset);

    /// Selects from `anchor` to `caret`; a caret outside the window comes to its middle row.
    void Select(int anchor, int caret);
    void DropSelection();

    int FirstRow() const { return mFirstRow; }
    int VisibleRows() const { return mVisibleRows; }
    int LastVisibleRow() const;
    bool IsCaretInView() const;
    void SetVisibleRows(int rows);
    void ScrollTo(int firstRow);
    void ScrollToCaret();

    /// To be called after the text was wrapped anew.
    void Rewrapped();

private:
    void Step(CaretMove move, bool hasSelection);
    void MoveVertically(CaretMove move, bool hasSelection);
    void MoveByPage(int direction);
    CaretMove Cycle(CaretMove key);
    void Go(int offset);
    void GoWithinRow(int row, int offset);
    void GoToRowEnd(int row, bool hasSelection);
    int RememberedOffset(int row) const;
    int NextWord() const;
    int PreviousWord() const;
    int BackTab() const;
    void ShowFrom(int row);
    void CentreOnCaret();
    void ForgetEarlierMoves();

    const WrappedText& mText;
    int mOffset = 0;
    int mAnchor = 0;
    bool mAtRowEnd = false; ///< The end of one row and the start of the next share an offset.
    double mRememberedX = 0;
    CaretMove mCycleKey = CaretMove::Home;
    int mCycleStep = 0;
    int mFirstRow = 0;
    int mVisibleRows = 1;
};
