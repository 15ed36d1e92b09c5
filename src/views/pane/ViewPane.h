// The part of a view that lists entries. It holds only the rows that it shows: every move reads the entries that come
// into sight, at once, and painting only draws what has been read.
#pragma once

#include "res/Ids.h"
#include "views/pane/PaneOrder.h"
#include "views/rows/Columns.h"
#include "views/rows/MemoryImage.h"
#include "views/rows/RowStyle.h"

#include <QColor>
#include <QWidget>

#include <cstdint>
#include <optional>

class MNScrollBar;
class MNViewWindow;
class QScrollBar;

class MNViewPane : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMinLines = 1, kMaxLines = 10;

    MNViewPane(MNViewWindow& view, int index);

    int Index() const { return mIndex; }
    const RowStyle& Style() const;

    /// What it lists. A new order is shown from its start, after the next InvalidateRows.
    PaneOrder& Order() { return *mOrder; }
    void SetOrder(PaneOrder order);

    /// How it looks. Changes show after the next LayoutPane.
    ColumnTable& Columns() { return mColumns; }
    void SetHeadingColor(const QColor& color) { mHeadingColor = color; }
    void ShowHeadings(bool show) { mShowsHeadings = show; }
    void PutScrollBarOnLeft(bool onLeft) { mBarOnLeft = onLeft; }
    int LinesPerEntry() const { return mLinesPerEntry; }
    void SetLinesPerEntry(int lines);

    /// Builds the rows for the present size and fills them; the top entry stays.
    void LayoutPane();
    /// Reads the rows again.
    void InvalidateRows();
    /// Whether anything has changed in the database or the search since they were read.
    bool IsStale();
    void RedrawEntries();
    /// More Entries and Less Entries.
    void EvCommand(CmdId command);

    /// These put the focus on the top row.
    void GoToStart();
    void PositionAt(const MNKey& key);

    /// These do nothing while the scroll bar is disabled. The list stops with its last entry on top.
    void ScrollTo(int position);
    void ScrollLines(int lines) { ScrollTo(mTop + lines); }
    void PageForward() { ScrollLines(PageStep()); }
    void PageBackward() { ScrollLines(-PageStep()); }
    void GoToEnd() { ScrollTo(mCount - 1); }
    void EnableScrollBars(bool enable);

    const std::vector<MNEntryLoc>& Rows() const { return mCell.entries; }
    int FullRows() const;
    int TopPosition() const { return mTop; }
    /// Whether the thumb is at the top of the scroll bar, or one step below.
    bool IsNearStart() const;
    /// What the scroll bar's tip says of the entry at a position.
    QString TipText(int position);
    /// The most characters that it may have.
    int TipLength() const;
    const RowEntry& TopEntry() const;
    const RowEntry& FocusEntry() const;
    int FocusRow() const { return mFocus; }
    bool IsFocusRow(int row) const;
    bool IsSelectedRow(int row) const;
    QStringList RowTexts(int row) const { return mCache.Fields(row); }
    /// Where the row is in the pane, horizontal scrolling included.
    QRect RowRect(int row) const;
    std::optional<int> RowAt(QPoint point) const;
    bool IsWide() const { return mIsWide; }

    /// What a click on the row does with these keys held: it takes the focus and changes the selection. True when
    /// the row shows an entry.
    bool PickRow(int row, Qt::KeyboardModifiers modifiers);
    /// What a double click does: the row's entry alone is selected and opened, or a new one when it shows none.
    void OpenRow(int row);

    /// Makes the next Home or End a first one again.
    void ForgetLastKey() { mLastKey = 0; }

signals:
    void RowsFilled();
    /// The order is another, or entries may have come or gone.
    void EntriesChanged();
    /// The focus row is another, or shows another entry.
    void FocusEntryChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool focusNextPrevChild(bool /*next*/) override { return false; }

private:
    struct Drag
    {
        QPoint pressedAt;
        RowEntry entry;
        bool hasStarted = false;
    };

    // Layout
    int RowCount() const { return static_cast<int>(mCell.entries.size()); }
    int BarThickness() const;
    int HeadingHeight() const;
    QRect FirstRowRect() const;
    void BuildRows();
    void PlaceScrollBars();
    int HorizontalOffset() const;

    // Filling and scrolling
    int PageStep() const;
    void Refill(EntryId focusEntry);
    void ShiftRows(int lines);
    void ReadRows(int first, int count);
    void FinishFill();
    int LastRowWithEntry() const;

    // Painting
    void PaintHeadings(QPainter& painter) const;
    void PaintRow(QPainter& painter, int row);
    void PaintRowFrame(QPainter& painter, int row) const;

    // Keys and mouse
    bool HandleKey(const QKeyEvent& event, bool isRepeated);
    void MoveFocus(int row);
    void SelectFocusEntry();
    void StepUp();
    void StepDown();
    void OpenFocusEntry();
    bool ClickRow(QPoint point, Qt::KeyboardModifiers modifiers);

    MNViewWindow& mView;
    int mIndex;
    std::optional<PaneOrder> mOrder;
    ColumnTable mColumns;
    QColor mHeadingColor;
    int mLinesPerEntry = 3;
    bool mShowsHeadings = true;
    bool mBarOnLeft = false;
    bool mIsWide = false;
    MNScrollBar* mVerticalBar;
    QScrollBar* mHorizontalBar;

    MNCellLoc mCell;
    MNMemoryImage mCache; ///< a row for each of the cell's that has an entry
    MNKey mTopKey;        ///< where the next fill starts
    int mTop = 0;
    int mCount = 0;
    std::int64_t mVersion = -1; ///< the collector's, when the rows were read
    int mFocus = 0;

    int mLastKey = 0;
    int mWheelAngle = 0; ///< what has been turned and has not made a step yet
    std::optional<Drag> mDrag;
};
