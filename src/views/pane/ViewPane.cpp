// The pane's rows: laying them out, filling them and scrolling.
#include "views/pane/ViewPane.h"

#include "platform/Colors.h"
#include "res/Strings.h"
#include "res/ids/Commands.h"
#include "res/ids/Views.h"
#include "rvos/Errors.h"
#include "views/pane/AccessiblePane.h"
#include "views/pane/ScrollBar.h"
#include "views/rows/OutputEntry.h"
#include "views/window/ViewWindow.h"
#include "workspace/Workspace.h"

#include <QStyle>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kBorder = 1; // the width of a window's frame line

const RowEntry kEmptyRow;

} // namespace

// mOrder stays empty here and Refill dereferences it, so SetOrder has to come before the first
// LayoutPane.
MNViewPane::MNViewPane(MNViewWindow& view, int index)
    : QWidget(view.widget()),
      mView(view),
      mIndex(index),
      mHeadingColor(Color::LightGray),
      mVerticalBar(new MNScrollBar(*this)),
      mHorizontalBar(new QScrollBar(Qt::Horizontal, this))
{
    MakePanesAccessible();
    setAccessibleName(LoadString(Str::EntryListName));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);

    mHorizontalBar->setObjectName(QString::number(list_view::HorizontalBar));
    mHorizontalBar->setCursor(Qt::ArrowCursor);
    mHorizontalBar->hide();
    connect(mHorizontalBar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&Workspace::Current().Events(), &WorkspaceEvents::SelectionChanged, this, &MNViewPane::RedrawEntries);
}

const RowStyle& MNViewPane::Style() const
{
    return std::as_const(mView).Style();
}

void MNViewPane::SetOrder(PaneOrder order)
{
    mOrder.emplace(std::move(order));
    mTopKey = mOrder->StartKey();
    // Until the next Refill any other version counts as stale, and that Refill then emits
    // EntriesChanged even if the collector's version is the one read before.
    mVersion = -1;
}

void MNViewPane::SetLinesPerEntry(int lines)
{
    mLinesPerEntry = std::clamp(lines, kMinLines, kMaxLines);
}

void MNViewPane::EvCommand(CmdId command)
{
    // Fewer entries means taller rows: from 3 lines, LessEntries goes to 4 and any other command
    // to 2.
    SetLinesPerEntry(mLinesPerEntry + (command == Cmd::LessEntries ? 1 : -1));
    LayoutPane();
}

int MNViewPane::BarThickness() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// The band ends with its one-pixel frame line.
int MNViewPane::HeadingHeight() const
{
    return mShowsHeadings ? Style().headingMetrics.lineHeight + kBorder : 0;
}

int MNViewPane::HorizontalOffset() const
{
    return mIsWide ? mHorizontalBar->value() : 0;
}

QRect MNViewPane::FirstRowRect() const
{
    const int beside = BarThickness() + kRowMargin;
    return {mBarOnLeft ? beside : 0, HeadingHeight() + kRowInset, std::max(width() - beside, 1),
            mLinesPerEntry * Style().bodyMetrics.lineHeight + 2 * kRowInset};
}

void MNViewPane::LayoutPane()
{
    // Copied first, because BuildRows replaces the rows that FocusEntry refers to. Refill finds
    // the entry again by this id.
    const EntryId focusEntry = FocusEntry().id;
    BuildRows();
    PlaceScrollBars();
    Refill(focusEntry);
}

// There is always a first row, however little of it shows.
void MNViewPane::BuildRows()
{
    const QRect first = FirstRowRect();
    auto [row, isWide] = mColumns.BuildFields(first, Style().bodyMetrics);
    mIsWide = isWide;
    mHorizontalBar->setRange(0, row.rect.width() - first.width());
    mHorizontalBar->setPageStep(first.width());
    mHorizontalBar->setSingleStep(std::max(first.width() / Style().bodyMetrics.charWidth, 1));
    mHorizontalBar->setValue(0);

    mCell = {rect().adjusted(0, 0, 0, mIsWide ? -BarThickness() : 0), {}};
    // One pixel line stays free between rows. With a first row at 20, 50 high, and the cell's
    // bottom at 199, the tops are 20, 71, 122 and 173; the last ends at 222 and is partly visible,
    // and a row at 224 is no longer built.
    const int pitch = first.height() + 1;
    do {
        row.isPartlyVisible = row.rect.bottom() > mCell.rect.bottom();
        mCell.entries.push_back(row);
        row.rect.translate(0, pitch);
        for (MNFieldLoc& field : row.fields)
            field.rect.translate(0, pitch);
    } while (row.rect.top() <= mCell.rect.bottom());
}

void MNViewPane::PlaceScrollBars()
{
    const int thickness = BarThickness();
    const int top = kRowInset + (mShowsHeadings ? HeadingHeight() + Style().headingMetrics.leading : 0);
    mVerticalBar->setGeometry(mBarOnLeft ? 0 : width() - thickness, top, thickness, std::max(height() - top, 0));
    mHorizontalBar->setGeometry(mBarOnLeft ? thickness : 0, height() - thickness, width() - thickness, thickness);
    mHorizontalBar->setVisible(mIsWide);
}

void MNViewPane::EnableScrollBars(bool enable)
{
    // EnableBar remembers the wish, so a later SetThumb does not enable the bar against it.
    mVerticalBar->EnableBar(enable);
    mHorizontalBar->setEnabled(enable);
}

int MNViewPane::FullRows() const
{
    return static_cast<int>(std::ranges::count(mCell.entries, false, &MNEntryLoc::isPartlyVisible));
}

bool MNViewPane::IsNearStart() const
{
    // In a long list the thumb is coarser than the positions. With 40000 entries Scale is 2, and
    // positions 0 to 4 all give a thumb of 1 or 2; with a Scale of 1 only 0 and 1 do.
    return mVerticalBar->ScrollPosOf(mTop) <= mVerticalBar->minimum() + 1;
}

QString MNViewPane::TipText(int position)
{
    return mView.GetDisplayText(mOrder->KeyAt(position));
}

int MNViewPane::TipLength() const
{
    return mView.GetDisplayLength();
}

const RowEntry& MNViewPane::TopEntry() const
{
    return RowCount() > 0 ? mCell.entries.front().entry : kEmptyRow;
}

const RowEntry& MNViewPane::FocusEntry() const
{
    return mFocus < RowCount() ? mCell.entries[mFocus].entry : kEmptyRow;
}

QRect MNViewPane::RowRect(int row) const
{
    return mCell.entries.at(row).rect.translated(-HorizontalOffset(), 0);
}

bool MNViewPane::IsStale()
{
    return mOrder->Collector().GetVersion() != mVersion;
}

void MNViewPane::InvalidateRows()
{
    Refill(FocusEntry().id);
}

void MNViewPane::GoToStart()
{
    PositionAt(mOrder->StartKey());
}

void MNViewPane::PositionAt(const MNKey& key)
{
    mTopKey = key;
    mFocus = 0;
    Refill(kNoEntry);
}

// The focus stays with its entry if that is still in sight.
void MNViewPane::Refill(EntryId focusEntry)
{
    const std::int64_t lastVersion = mVersion;
    {
        const SuspendedErrors untilFilled;
        // Taken before the rows are read, so that a change during the reading leaves them stale
        // rather than unnoticed.
        mVersion = mOrder->Collector().GetVersion();
        mCount = mOrder->Count();
        mTop = mOrder->PositionOf(mTopKey);
        // The key of an entry may lie past the end once the last entries have gone: with 4 left
        // and a position of 4, the top moves back to 3. A key without an entry is left at the end,
        // where no row shows one.
        const bool hasLostItsLast = mTop == mCount && mTopKey.Entry() != kNoEntry;
        if (hasLostItsLast)
            mTop = std::max(mCount - 1, 0);

        mCache.Free();
        for (MNEntryLoc& row : mCell.entries)
            row.entry = {};
        ReadRows(0, RowCount());

        // If no row shows the entry, mFocus keeps its number and FinishFill keeps it within the
        // entries.
        const auto shows = [focusEntry](const MNEntryLoc& row) { return row.HasEntry() && row.entry.id == focusEntry; };
        if (const auto found = std::ranges::find_if(mCell.entries, shows); found != mCell.entries.end())
            mFocus = static_cast<int>(found - mCell.entries.begin());
        FinishFill();
    }
    if (mVersion != lastVersion)
        emit EntriesChanged();
    emit FocusEntryChanged();
}

// Pages overlap by a row.
int MNViewPane::PageStep() const
{
    return std::max(FullRows() - 1, 1);
}

void MNViewPane::ScrollTo(int position)
{
    // This is the move that is left after clamping, and it can point the wrong way: with 5 entries
    // and the top at 5, past the last, scrolling down by 1 clamps 6 to 4 and gives -1, which the
    // last condition below refuses.
    const int lines = std::clamp(position, 0, std::max(mCount - 1, 0)) - mTop;
    if (!mVerticalBar->isEnabled() || lines == 0 || (lines < 0) != (position < mTop))
        return;
    {
        const SuspendedErrors untilFilled;
        // Positions may have shifted since the last read, so the move is counted from where the
        // top key is now, and all rows are read. Refill emits the focus signal itself, hence the
        // early return.
        if (IsStale()) {
            const int top = mOrder->PositionOf(mTopKey) + lines;
            mTopKey = top > 0 ? mOrder->KeyAt(std::min(top, mOrder->Count() - 1)) : mOrder->StartKey();
            Refill(kNoEntry);
            return;
        }
        ShiftRows(lines);
        FinishFill();
    }
    emit FocusEntryChanged();
}

// The rows that stay in sight move with their texts; only the others are read.
void MNViewPane::ShiftRows(int lines)
{
    // With 6 rows, 2 lines down moves the entries of rows 2 to 5 to rows 0 to 3, drops the first 2
    // cached rows and reads rows 4 and 5. A move of 10 lines makes all 6 fresh.
    mTop += lines;
    const int fresh = std::min(std::abs(lines), RowCount());
    std::vector<RowEntry> entries;
    for (int row = 0; row < RowCount(); ++row) {
        const int source = row + lines;
        entries.push_back(source >= 0 && source < RowCount() ? mCell.entries[source].entry : kEmptyRow);
    }
    for (int row = 0; row < RowCount(); ++row)
        mCell.entries[row].entry = std::move(entries[row]);

    // Scrolling up, the rows to drop are the bottom ones. When the list ended above them the cache
    // has none there, and nothing is removed.
    if (mCache.SkipEntries(lines > 0 ? 0 : RowCount() - fresh)) {
        for (int dropped = 0; dropped < fresh; ++dropped)
            mCache.RemoveEntry();
    }
    ReadRows(lines > 0 ? RowCount() - fresh : 0, fresh);
}

void MNViewPane::ReadRows(int first, int count)
{
    if (!mCache.SkipEntries(first))
        return; // the list has ended further up
    int row = first;
    for (CollectedEntry& collected : mOrder->Read(mTop + first, count))
        MNOutputEntry(std::move(collected)).FillRow(mCell.entries[row++], mCache, Style());
}

int MNViewPane::LastRowWithEntry() const
{
    return std::max(std::min(mCache.Count(), RowCount()) - 1, 0);
}

// Both ways of filling end here. The top key follows the top entry, so the next Refill finds the
// place by key even if positions have changed; with no top entry the old key stays.
void MNViewPane::FinishFill()
{
    // A list that is shown from its start stays so, and shows an entry that is added before its first.
    if (mTop == 0)
        mTopKey = mOrder->StartKey();
    else if (TopEntry().id != kNoEntry)
        mTopKey = TopEntry().key;

    // With 2 entries in 6 rows, a focus on row 5 goes to row 1.
    mFocus = std::min(mFocus, LastRowWithEntry());
    mVerticalBar->SetThumb(mTop, FullRows(), mCount);
    AnnounceRows(*this);
    update();
    emit RowsFilled();
}
