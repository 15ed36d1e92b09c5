/*
 * Moves single items between the two lists and keeps each button enabled only while its list has a
 * selection. Buttons and double clicks both end in the same virtual handlers, which call
 * MoveSelected.
 */
#include "ui/lists/MoverLists.h"

#include "ui/Dialog.h"

#include <QAbstractButton>
#include <QListWidget>

namespace {

void MoveSelected(QListWidget& from, QListWidget& to)
{
    if (from.selectedItems().isEmpty())
        return;

    // Only the first selected item moves, even if the list allows several.
    const int row = from.row(from.selectedItems().first());
    // takeItem releases the item from its list, and addItem hands it to the other with its data
    // intact.
    QListWidgetItem* item = from.takeItem(row);
    to.addItem(item);
    to.scrollToItem(item);

    // The item that moved up takes the selection; after the last one nothing is selected.
    from.clearSelection();
    if (row < from.count())
        from.setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

} // namespace

MNMoverLists::MNMoverLists(MNDialog& dialog, const MoverIds& ids)
    : mAvailable(dialog.Control<QListWidget>(ids.available)), mUsed(dialog.Control<QListWidget>(ids.used))
{
    Connect(mAvailable, dialog.Control<QAbstractButton>(ids.add), &MNMoverLists::CmHandleAddButton);
    Connect(mUsed, dialog.Control<QAbstractButton>(ids.remove), &MNMoverLists::CmHandleDelButton);
}

// Calling through the member pointer still dispatches virtually, so a subclass's override serves
// both the button and the double click.
void MNMoverLists::Connect(QListWidget& list, QAbstractButton& button, void (MNMoverLists::*move)())
{
    const auto updateButton = [&list, &button] { button.setEnabled(!list.selectedItems().isEmpty()); };
    connect(&list, &QListWidget::itemSelectionChanged, this, updateButton);
    // A reset drops the selection without itemSelectionChanged, so it needs a connection of its
    // own.
    connect(list.model(), &QAbstractItemModel::modelReset, this, updateButton);
    updateButton();

    connect(&button, &QAbstractButton::clicked, this, move);
    connect(&list, &QListWidget::itemDoubleClicked, this, [this, &list, move](QListWidgetItem* item) {
        // MoveSelected goes by the selection, so the clicked item must be made the only one
        // selected.
        list.setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
        (this->*move)();
    });
}

void MNMoverLists::CmHandleAddButton()
{
    MoveSelected(mAvailable, mUsed);
}

void MNMoverLists::CmHandleDelButton()
{
    MoveSelected(mUsed, mAvailable);
}
