// The notes editor's geometry, scrolling and painting.
#include "editor/AccessibleEditor.h"
#include "editor/EditorMenuButton.h"
#include "editor/TextEditor.h"
#include "editor/text/Inches.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethod>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int kLeftMargin = 3;
constexpr int kCaretWidth = 2;
constexpr int kNarrowestWrap = 20; // average characters
constexpr QSize kUsualSize{60, 8}; // average characters by rows
constexpr QSize kSmallestSize{10, 2};

} // namespace

QSize MNTextEditor::sizeHint() const
{
    return {kUsualSize.width() * mAverageWidth, kUsualSize.height() * mLineHeight};
}

QSize MNTextEditor::minimumSizeHint() const
{
    return {kSmallestSize.width() * mAverageWidth, kSmallestSize.height() * mLineHeight};
}

void MNTextEditor::resizeEvent(QResizeEvent*)
{
    // Read before the rows are wrapped anew. Only a caret that was in view is brought back, so a
    // user who had scrolled away is not pulled to it.
    const bool showedCaret = Cursor().IsCaretInView();
    GetWinDimension();
    if (showedCaret)
        Cursor().ScrollToCaret();
    PaintEditor();
}

// The order matters. The wrap width depends on the width of the text area, the need for a
// horizontal bar depends on the wrap width, and the number of whole rows depends on the height
// left above that bar. Only then can the origin be clamped and the controls placed.
void MNTextEditor::GetWinDimension()
{
    const int barSize = mVerticalBar->sizeHint().width();
    mTextArea = contentsRect().adjusted(kLeftMargin, 0, -barSize, 0);

    // A very narrow window stops narrowing the text: with average characters 7 wide and a text
    // area of 100, rows wrap at 140 and the rest is reached by scrolling.
    const int wrapWidth = mMargins.WrapsAtWindow() ? std::max(mTextArea.width(), kNarrowestWrap * mAverageWidth)
                                                   : HundredthsToUnits(mMargins.wrapWidth, logicalDpiX());
    mNote.SetWidths(std::max(HundredthsToUnits(EffectiveTabWidth(mMargins.tabWidth), logicalDpiX()), 1), wrapWidth);
    if (ScrollableWidth() > 0)
        mTextArea.adjust(0, 0, 0, -barSize);

    Cursor().SetVisibleRows(mTextArea.height() / mLineHeight);
    ScrollHorizontally(mOrigin);
    PlaceControls();
    update();
}

// The right-hand column is shared out from the bottom up. With a client area 200 high and bars 16
// wide, the zoom button starts at 184, the menu button at 168, and the scroll bar keeps the 168
// above them. Either button may be missing, which leaves the bar longer.
void MNTextEditor::PlaceControls()
{
    const QRect client = contentsRect();
    const int barSize = mVerticalBar->sizeHint().width();
    QRect column = client.adjusted(client.width() - barSize, 0, 0, 0);
    for (QAbstractButton* button : std::array<QAbstractButton*, 2>{mZoomButton, mMenuButton}) {
        if (button) {
            column.adjust(0, 0, 0, -barSize);
            button->setGeometry(column.left(), column.bottom() + 1, barSize, barSize);
        }
    }
    mVerticalBar->setGeometry(column);
    mHorizontalBar->setGeometry(client.adjusted(0, client.height() - barSize, -barSize, 0));
    mHorizontalBar->setVisible(ScrollableWidth() > 0);
}

// Sideways the text scrolls by whole average characters, and so far that the last of them is seen whole.
int MNTextEditor::ScrollableWidth() const
{
    const int beyond = int(mNote.Text().Breaker().WrapWidth()) - mTextArea.width();
    // Rounds up to whole characters: 40 pixels beyond the area, at 7 a character, make 42.
    return beyond > 0 ? (beyond + mAverageWidth - 1) / mAverageWidth * mAverageWidth : 0;
}

void MNTextEditor::ScrollHorizontally(int origin)
{
    origin = std::clamp(origin, 0, ScrollableWidth());
    if (std::exchange(mOrigin, origin) != origin)
        update();
}

void MNTextEditor::FollowCaret()
{
    // A jump, so that typing on does not scroll at every character.
    const int x = int(Cursor().X());
    // In an area 500 wide with the origin at 0, a caret at 500 moves the origin to 100 and so
    // shows at 400, a fifth short of the right edge.
    const int lead = mTextArea.width() / 5;
    if (x < mOrigin)
        ScrollHorizontally(x - lead);
    else if (x >= mOrigin + mTextArea.width())
        ScrollHorizontally(x + lead - mTextArea.width());
    PaintEditor();
}

void MNTextEditor::SetScrollBars()
{
    const QSignalBlocker vertical(mVerticalBar);
    const bool overflows = mNote.Text().RowCount() > Cursor().VisibleRows();
    mVerticalBar->setEnabled(overflows);
    mVerticalBar->setRange(0, overflows ? mNote.Text().LastRow() : 0);
    mVerticalBar->setPageStep(Cursor().VisibleRows());
    mVerticalBar->setValue(Cursor().FirstRow());

    const QSignalBlocker horizontal(mHorizontalBar);
    mHorizontalBar->setRange(0, ScrollableWidth() / mAverageWidth);
    mHorizontalBar->setSingleStep(1);
    mHorizontalBar->setPageStep(std::max(mTextArea.width() / mAverageWidth, 1));
    mHorizontalBar->setValue(mOrigin / mAverageWidth);
}

// Brings everything that shows the note's state up to date; every change ends here.
void MNTextEditor::PaintEditor()
{
    SetScrollBars();
    InvalidateChanges();
    AnnounceEdits(*this);
    if (mFocused) {
        // Each change lights the caret and starts its half period afresh, so that it does not
        // vanish while the user types. A flash time of 1000 gives 500 lit and 500 dark; at 0 the
        // timer is not started.
        mCaretLit = true;
        if (QApplication::cursorFlashTime() > 0)
            mBlinkTimer.start(QApplication::cursorFlashTime() / 2);
        QApplication::inputMethod()->update(Qt::ImQueryInput);
        DisplayStatus();
        if (mMenuState != MenuState{Cursor().HasSelection(), mReadOnly})
            EditorSetMenu();
    }
    if (std::exchange(mReportedModified, IsModified()) != IsModified())
        emit ModifiedChanged(IsModified());
}

// paintEvent draws from mShownRows, not from the note, so a change cannot be seen until this has
// stored the new rows. Only rows that differ from those stored before are repainted.
void MNTextEditor::InvalidateChanges()
{
    std::vector<ShownRow> rows;
    const int partlyVisible = std::min(Cursor().LastVisibleRow() + 1, mNote.Text().LastRow());
    for (int row = Cursor().FirstRow(); row <= partlyVisible; ++row)
        rows.emplace_back(mNote, row);

    // Runs over the longer list, so that rows no longer there are wiped: with ten rows before and
    // eight now, the last two are repainted too.
    for (std::size_t row = 0; row < std::max(rows.size(), mShownRows.size()); ++row) {
        if (row >= rows.size() || row >= mShownRows.size() || rows[row] != mShownRows[row])
            update(RowRect(int(row)));
    }
    mShownRows = std::move(rows);

    update(mShownCaret);
    mShownCaret = mFocused && !Cursor().HasSelection() && Cursor().IsCaretInView() ? CaretRect() : QRect();
    update(mShownCaret);
}

void MNTextEditor::BlinkCaret()
{
    mCaretLit = !mCaretLit;
    update(mShownCaret);
}

QRect MNTextEditor::RowRect(int visibleRow) const
{
    const int left = mTextArea.left() - kLeftMargin;
    return {left, mTextArea.top() + visibleRow * mLineHeight, mTextArea.width() + kLeftMargin, mLineHeight};
}

QRect MNTextEditor::CaretRect() const
{
    // Centres the caret on its position: with the text area at 3, an X of 70 and an origin of 42,
    // it starts at 30.
    const int x = mTextArea.left() + qRound(Cursor().X()) - mOrigin - kCaretWidth / 2;
    return {x, RowRect(Cursor().Row() - Cursor().FirstRow()).top(), kCaretWidth, mLineHeight};
}

void MNTextEditor::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    drawFrame(&painter);
    painter.fillRect(contentsRect(), palette().base());
    // One pixel more on the left, for the half of the caret that sticks out at the start of a row.
    painter.setClipRect(mTextArea.adjusted(-kCaretWidth / 2, 0, 0, 0));
    painter.setFont(mFont);

    for (int row = 0; row < int(mShownRows.size()); ++row) {
        const QRect box = RowRect(row);
        if (event->region().intersects(box))
            mShownRows[std::size_t(row)].Paint(painter, palette(), box, mTextArea.left() - mOrigin);
    }

    // Text still being composed is not in the note yet. It is drawn over the row from the caret's
    // position on, and in place of the caret.
    if (!mPreedit.isEmpty()) {
        QFont underlined = mFont;
        underlined.setUnderline(true);
        painter.setFont(underlined);
        painter.setPen(palette().color(QPalette::Text));
        QRect box = CaretRect().translated(kCaretWidth / 2, 0);
        box.setWidth(painter.fontMetrics().horizontalAdvance(mPreedit));
        painter.fillRect(box, palette().base());
        painter.drawText(box, Qt::TextSingleLine, mPreedit);
    } else if (mCaretLit) {
        painter.fillRect(mShownCaret, palette().text());
    }
}

void MNTextEditor::wheelEvent(QWheelEvent* event)
{
    const QPoint turn = event->angleDelta();
    QApplication::sendEvent(qAbs(turn.x()) > qAbs(turn.y()) ? mHorizontalBar : mVerticalBar, event);
    // Accepted whatever the bar did with it, so that turning the wheel at the end of the text does
    // not scroll what surrounds the editor.
    event->accept();
}
