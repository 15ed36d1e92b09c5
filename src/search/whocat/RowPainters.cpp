/*
 * Draws list rows from strips of small bitmaps. The delegate asks the list box for the row's item,
 * derives the columns from the cell width, and paints the icon or mark, the arrow, the caret's
 * highlight and the name in that order. A painter set in the list's options adds marks to rows
 * that are not groups; the mail painter is one of these and picks its mark from the entry and the
 * mail status.
 */
#include "search/whocat/RowPainters.h"

#include "res/ids/Pictures.h"
#include "search/whocat/ListBox.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kLeastRowHeight = 14;

} // namespace

// The record is kept by reference and must outlive the painter, while the status is copied.
MNWhoCatMailToPaint::MNWhoCatMailToPaint(const EntryRecord& record, const MailStatus& status)
    : mRecord(record), mStatus(status), mStrip(Bmp::MailStatusStrip, 1, CellCount)
{
}

void MNWhoCatMailToPaint::PaintItem(QPainter& painter, WhoCatId item, QPoint at) const
{
    // Whoever has not read the message gets no mark, even if the declined set contains them.
    if (mStatus.read.Contains(item))
        mStrip.DrawPartialBitmap(painter, at, mStrip.Cell(0, CellOf(item)));
}

MNWhoCatMailToPaint::Cell MNWhoCatMailToPaint::CellOf(WhoCatId user) const
{
    if (mRecord.type != EntryType::Schedule)
        return Read;
    // Declined is tested first, so it wins for a user who is also still an assignee.
    if (mStatus.declined.Contains(user))
        return Declined;
    return mRecord.assignees.Contains(user) ? Accepted : Read;
}

WhoCatRowDelegate::WhoCatRowDelegate(MNWhoCatListBox& list)
    : QStyledItemDelegate(&list), mList(list), mStrip(Bmp::WhoCatStrip, 1, CellCount)
{
}

void WhoCatRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize cell = mStrip.CellSize();
    const WhoCatRowLayout layout = WhoCatRowLayout::Of(cell.width(), option.fontMetrics.averageCharWidth());
    const QPoint left = option.rect.topLeft() + QPoint(0, (option.rect.height() - cell.height()) / 2);
    const QPoint iconColumn = left + QPoint(layout.iconColumn, 0);
    const WhoCatId item = mList.ItemAt(index.row());
    const MNWhoCatPaint* extra = mList.Options().painter;
    // The arrow gives way to the edge when an icon or mark may take the icon column; with cells 16
    // wide it then begins at 1 instead of 16.
    const bool marksAtEdge = IsGroup(item.kind) || extra;

    painter->save();
    if (IsGroup(item.kind))
        mStrip.DrawPartialBitmap(*painter, iconColumn, mStrip.Cell(0, IconOf(item)));
    else if (extra)
        extra->PaintItem(*painter, item, iconColumn);
    if (option.state.testFlag(QStyle::State_Selected))
        mStrip.DrawPartialBitmap(*painter, left + QPoint(layout.ArrowAt(marksAtEdge), 0), mStrip.Cell(0, Arrow));

    const bool hasCaret = option.state.testFlag(QStyle::State_HasFocus);
    // With cells 16 wide and an average character of 7, the highlight begins at 32 and the text at
    // 32 + 3 = 35, which leaves a small margin inside the highlight.
    const QRect name = option.rect.adjusted(2 * cell.width(), 0, 0, 0);
    if (hasCaret)
        painter->fillRect(name, option.palette.highlight());
    painter->setPen(option.palette.color(hasCaret ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(option.rect.adjusted(layout.text, 0, 0, 0), Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data().toString());
    painter->restore();
}

QSize WhoCatRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // The width counts the two cells before the name but not the name itself.
    return {2 * mStrip.CellSize().width(), std::max(option.fontMetrics.lineSpacing(), kLeastRowHeight)};
}

// Personal assignee groups and groups of resources have the other icon.
WhoCatRowDelegate::Cell WhoCatRowDelegate::IconOf(WhoCatId group) const
{
    // A group that is not found counts as one without resources.
    const WhoCatItem* item = mList.Lists().Find(group);
    return group.kind == WhoCatKind::PersonalWhoGroup || (item && item->isResource) ? OtherGroup : PlainGroup;
}
