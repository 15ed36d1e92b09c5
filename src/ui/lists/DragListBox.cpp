/*
 * Turns mouse events into moves of one row. A left press on a selected item stores its row and a
 * small square around the pointer; once the pointer leaves that square, each move event passes the
 * row under it to doDrag, and the release ends the drag. The item is moved in the list at once, so
 * mDrag's row must follow it after every step.
 */
#include "ui/lists/DragListBox.h"

#include "platform/templates/ControlKind.h"
#include "res/ToolkitControls.h"

#include <QMouseEvent>

#include <algorithm>

namespace {

constexpr int kJitter = 2;

const ControlKind kKind{tpl::DragList::kKind, ControlKind::Plain<MNDragListBox>};

} // namespace

MNDragListBox::MNDragListBox(QWidget* parent) : QListWidget(parent) {}

void MNDragListBox::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);

    const QPoint point = event->position().toPoint();
    const QListWidgetItem* pressed = itemAt(point);
    // The base class has already handled the press, so the selection tested here is the new one: a
    // press that deselects the item starts no drag.
    if (event->button() == Qt::LeftButton && pressed && pressed->isSelected())
        mDrag = Drag{row(pressed), QRect(point, point).adjusted(-kJitter, -kJitter, kJitter, kJitter)};
}

void MNDragListBox::mouseMoveEvent(QMouseEvent* event)
{
    if (!mDrag || !(event->buttons() & Qt::LeftButton))
        return QListWidget::mouseMoveEvent(event);

    const QPoint point = event->position().toPoint();
    if (mDrag->startSquare.contains(point))
        return;

    // An empty rectangle contains no point, so from now on even a return to the starting place
    // moves the item.
    mDrag->startSquare = {};
    viewport()->setCursor(Qt::SizeVerCursor);
    doDrag(RowFor(point));
}

void MNDragListBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        mDrag.reset();
        viewport()->unsetCursor();
    }
    QListWidget::mouseReleaseEvent(event);
}

int MNDragListBox::RowFor(QPoint point) const
{
    const int lowest = viewport()->height() - 1;
    const QModelIndex nearest = indexAt({0, std::clamp(point.y(), 0, lowest)});
    // Below the last item there is no index, so the last row is meant. In an empty list this gives
    // -1, which doDrag refuses.
    if (!nearest.isValid())
        return count() - 1;

    const int beyond = point.y() < 0 ? -1 : point.y() > lowest ? 1 : 0;
    return std::clamp(nearest.row() + beyond, 0, count() - 1);
}

bool MNDragListBox::doDrag(int newIndex)
{
    if (!mDrag || newIndex < 0 || newIndex >= count())
        return false;

    if (newIndex != mDrag->index) {
        // The item is taken out before it is inserted, so newIndex counts in the shortened list.
        // Moving row 1 to 3 in a list of four inserts at the end of the remaining three, which is
        // row 3 again.
        insertItem(newIndex, takeItem(mDrag->index));
        // Taking the item out cost it its selection. This restores it and brings the row into
        // view.
        setCurrentRow(newIndex);
        mDrag->index = newIndex;
    }
    return true;
}
