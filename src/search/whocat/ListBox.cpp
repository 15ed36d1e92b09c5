/*
 * Shows a set of items as sorted rows and translates between rows and ids. mRows holds the id of
 * each row, so its order must match that of the widget. Attach has to come before Fill, which
 * reads the items through mLists. Selection and caret are passed in and out as ids, which keep
 * their meaning when rows move.
 */
#include "search/whocat/ListBox.h"

#include "platform/templates/ControlKind.h"
#include "res/SearchControls.h"
#include "res/Strings.h"
#include "res/ids/WhoCat.h"
#include "rvos/Text.h"
#include "search/whocat/RowPainters.h"

#include <algorithm>

namespace {

const ControlKind kKind{tpl::WhoCatList::kKind, ControlKind::Plain<MNWhoCatListBox>};

// Groups come first, then names in order; of two equal names the shared one precedes the personal
// one, as false sorts before true.
bool ComesBefore(const WhoCatItem* a, const WhoCatItem* b)
{
    if (IsGroup(a->id.kind) != IsGroup(b->id.kind))
        return IsGroup(a->id.kind);
    const std::strong_ordering order = RvosCompareStrings(a->name, b->name);
    return order != 0 ? order < 0 : IsPersonal(a->id.kind) < IsPersonal(b->id.kind);
}

std::vector<const WhoCatItem*> InDisplayOrder(const RVWhoCatMgr& lists, const WhoCatSet& items)
{
    std::vector<const WhoCatItem*> ordered;
    for (const WhoCatId id : items.Items()) {
        // An id that the manager no longer knows is left out and gets no row.
        if (const WhoCatItem* item = lists.Find(id))
            ordered.push_back(item);
    }
    std::ranges::stable_sort(ordered, ComesBefore);
    return ordered;
}

} // namespace

MNWhoCatListBox::MNWhoCatListBox(QWidget* parent) : PickListBox(parent)
{
    setItemDelegate(new WhoCatRowDelegate(*this));
}

void MNWhoCatListBox::Attach(const RVWhoCatMgr& lists, const WhoCatListOptions& options)
{
    mLists = &lists;
    mOptions = options;
}

void MNWhoCatListBox::Fill(const WhoCatSet& items)
{
    const int caretRow = currentRow();
    // Must be read before the rows go, as it depends on the current row and mRows.
    const std::optional<WhoCatId> caretItem = CaretItem();
    clear();
    mRows.clear();
    for (const WhoCatItem* shown : InDisplayOrder(*mLists, items)) {
        mRows.push_back(shown->id);
        // Giving the list as parent appends the row, which keeps it in step with mRows.
        auto* row = new QListWidgetItem(shown->name, this);
        if (IsGroup(shown->id.kind))
            row->setData(Qt::AccessibleDescriptionRole, LoadString(Str::GroupOfItems));
    }
    // The old row number is the fallback for an item that is gone. If the caret was on row 3 and
    // its item now stands in row 5, the caret ends on 5; if the item was removed, it stays with
    // row 3.
    SetCaret(caretRow);
    if (caretItem)
        MoveCaretTo(*caretItem);
}

WhoCatSet MNWhoCatListBox::Items() const
{
    WhoCatSet items;
    for (const WhoCatId id : mRows)
        items.Set(id);
    return items;
}

QStringList MNWhoCatListBox::Names() const
{
    QStringList names;
    for (int row = 0; row < count(); ++row)
        names += item(row)->text();
    return names;
}

std::optional<WhoCatId> MNWhoCatListBox::CaretItem() const
{
    return currentItem() ? std::optional(ItemAt(currentRow())) : std::nullopt;
}

void MNWhoCatListBox::MoveCaretTo(WhoCatId item)
{
    if (const auto row = std::ranges::find(mRows, item); row != mRows.end())
        SetCaret(static_cast<int>(row - mRows.begin()));
}

WhoCatSet MNWhoCatListBox::Selection() const
{
    WhoCatSet selected;
    for (const QModelIndex& index : selectedIndexes())
        selected.Set(ItemAt(index.row()));
    return selected;
}

void MNWhoCatListBox::ShowSelection(const WhoCatSet& selected)
{
    QItemSelection rows;
    for (int row = 0; row < count(); ++row) {
        if (selected.Contains(ItemAt(row)))
            rows.select(model()->index(row, 0), model()->index(row, 0));
    }
    // One call replaces the whole selection, so listeners are not called for each row. Ids without
    // a row are passed over.
    selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
}

void MNWhoCatListBox::ToggleRow(int row)
{
    // Read-only stops the user's toggling only; ShowSelection still works, so the dialog can
    // display its set.
    if (!mOptions.readOnly)
        item(row)->setSelected(!item(row)->isSelected());
}
