// How the rows of a list of categories or assignees look: an arrow for a selected row, an icon for a group, and the
// name, which is highlighted where the caret is.
#pragma once

#include "rvdb/EntryRecord.h"
#include "ui/drawing/Bitmap.h"

#include <QStyledItemDelegate>

class MNWhoCatListBox;

/// Draws a mark of its own before the names.
class MNWhoCatPaint
{
public:
    virtual ~MNWhoCatPaint() = default;

    virtual void PaintItem(QPainter& painter, WhoCatId item, QPoint at) const = 0;
};

/// What has become of a message, by recipient.
struct MailStatus
{
    WhoCatSet read;
    WhoCatSet declined; ///< of those who have read the notice of an appointment
};

/// Marks the recipients who have read a message, and whether they have accepted an appointment.
class MNWhoCatMailToPaint : public MNWhoCatPaint
{
public:
    MNWhoCatMailToPaint(const EntryRecord& record, const MailStatus& status);

    void PaintItem(QPainter& painter, WhoCatId item, QPoint at) const override;

private:
    enum Cell { Read, Accepted, Declined, CellCount };

    Cell CellOf(WhoCatId user) const;

    const EntryRecord& mRecord;
    MailStatus mStatus;
    MNArrayBitmap mStrip;
};

/// Where the parts of a row begin, counted from its left edge.
struct WhoCatRowLayout
{
    static constexpr int kEdgeMark = 1; ///< the arrow of a group row, or of a row with a painter

    int iconColumn = 0; ///< a group's icon, a painter's mark, and the arrow of a plain name
    int text = 0;

    static constexpr WhoCatRowLayout Of(int cellWidth, int averageCharWidth)
    {
        return {cellWidth, 2 * cellWidth + averageCharWidth / 2};
    }
    constexpr int ArrowAt(bool atEdge) const { return atEdge ? kEdgeMark : iconColumn; }
};

class WhoCatRowDelegate : public QStyledItemDelegate
{
public:
    explicit WhoCatRowDelegate(MNWhoCatListBox& list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    enum Cell { PlainGroup, OtherGroup, Arrow, CellCount };

    Cell IconOf(WhoCatId group) const;

    const MNWhoCatListBox& mList;
    MNArrayBitmap mStrip;
};
