/*
 * A list box that turns clicks and keys into signals and leaves its own selection alone. Moving
 * the caret and selecting are kept apart by answering NoUpdate to Qt's selection requests, so a
 * row becomes selected only when the program says so. A mouse pick spans two events: the press
 * remembers its row, and the release emits it.
 */
#include "search/PickListBox.h"

#include "platform/templates/ControlKind.h"
#include "res/SearchControls.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace {

const ControlKind kKind{tpl::PickList::kKind, ControlKind::Plain<PickListBox>};

bool IsCharacter(const QKeyEvent& key)
{
    const bool isCommand = key.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return !isCommand && !key.text().isEmpty() && key.text().front().isPrint();
}

} // namespace

PickListBox::PickListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(MultiSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void PickListBox::SetCaret(int row)
{
    // SetCaret(9) in a list of five rows goes to row 4. An empty list is left out, because
    // std::clamp needs a lower bound that is not above the upper one.
    if (count() > 0)
        setCurrentRow(std::clamp(row, 0, count() - 1), QItemSelectionModel::NoUpdate);
}

QItemSelectionModel::SelectionFlags PickListBox::selectionCommand(const QModelIndex&, const QEvent*) const
{
    return QItemSelectionModel::NoUpdate;
}

void PickListBox::keyPressEvent(QKeyEvent* event)
{
    // Arrow keys and the like go on to QListWidget, which moves the caret. Printable characters do
    // not, so its own search by typing never starts.
    if (!IsCharacter(*event)) {
        if (event->key() != Qt::Key_Shift)
            emit OtherKeyPressed();
        QListWidget::keyPressEvent(event);
    } else if (event->key() != Qt::Key_Space) {
        emit CharacterTyped(event->text().front());
    } else if (currentRow() != kNoRow) {
        emit RowPicked(currentRow());
    }
}

void PickListBox::mousePressEvent(QMouseEvent* event)
{
    mPressedRow = event->button() == Qt::LeftButton ? indexAt(event->pos()).row() : kNoRow;
    QListWidget::mousePressEvent(event);
}

void PickListBox::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    // The remembered row is cleared with every release. The second release of a double click on
    // one row therefore finds kNoRow and does not pick it again.
    const int row = std::exchange(mPressedRow, kNoRow);
    if (row != kNoRow && row == currentRow())
        emit RowPicked(row);
}

void PickListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Two quick clicks on neighbouring rows are two picks.
    if (indexAt(event->pos()).row() != currentRow())
        mousePressEvent(event);
}
