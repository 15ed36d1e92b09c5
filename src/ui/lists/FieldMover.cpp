/*
 * Fills the two mover lists from field orders and reads the used list back as one. Each item
 * carries its field kind as data, which travels with the item when it is moved or dragged, so the
 * names are never translated back.
 */
#include "ui/lists/FieldMover.h"

#include <QListWidget>

#include <utility>

namespace {

constexpr int kKindRole = Qt::UserRole;

FieldKind KindOf(const QListWidgetItem& item)
{
    return FieldKind{item.data(kKindRole).toInt()};
}

} // namespace

MNFieldMover::MNFieldMover(MNDialog& dialog, const MoverIds& ids, FieldCatalogue catalogue)
    : MNMoverLists(dialog, ids), mCatalogue(std::move(catalogue))
{
}

FieldOrder MNFieldMover::GetUsedFields() const
{
    FieldOrder used;
    // The rows are read from top to bottom, so the result reflects the user's dragging.
    for (int row = 0; row < UsedList().count(); ++row)
        used.push_back(KindOf(*UsedList().item(row)));
    return used;
}

void MNFieldMover::SetUsedFields(const FieldOrder& used, EntryType type)
{
    Fill(UsedList(), used, type);
}

void MNFieldMover::SetAvailFields(const FieldOrder& used, EntryType type)
{
    FieldOrder available = OfferedFields(type);
    // What remains keeps the order in which the fields are offered.
    for (const FieldKind kind : used)
        std::erase(available, kind);
    Fill(AvailableList(), available, type);
}

FieldOrder MNFieldMover::OfferedFields(EntryType type) const
{
    return FieldCatalogue::OfferedFields(type);
}

std::optional<FieldKind> MNFieldMover::SelectedUsedField() const
{
    const QList<QListWidgetItem*> selected = UsedList().selectedItems();
    return selected.isEmpty() ? std::nullopt : std::optional(KindOf(*selected.first()));
}

void MNFieldMover::Fill(QListWidget& list, const FieldOrder& kinds, EntryType type) const
{
    // Clearing resets the list's model, which is how MNMoverLists learns that the button must be
    // disabled.
    list.clear();
    for (const FieldKind kind : kinds) {
        // A nameless kind gets no item, so GetUsedFields will not return it either.
        if (const QString name = mCatalogue.GetFieldName(type, kind); !name.isEmpty())
            (new QListWidgetItem(name, &list))->setData(kKindRole, static_cast<int>(kind));
    }
}
