/*
 * Lets fields be dragged from the list of names onto the label, moved about on it, or thrown off
 * it. The dragged data carries the field and, if it came from the grid, its cell; this origin
 * decides whether a drop moves or inserts. DropAcceptor handles a drop on the grid,
 * DragNDropDataDropped the removal after a drop outside. Both change a copy of the layout and hand
 * it back through SetLayout.
 */
#include "entry/formats/LayoutDragNDrop.h"

#include "entry/formats/LayoutGridControl.h"
#include "platform/Sound.h"
#include "res/ids/Pictures.h"

#include <QLabel>

namespace {

// Nothing else is dragged in the designer.
const RVLabelLayoutDragNDropData& DraggedField(const RVDialogDragNDropData& data)
{
    return static_cast<const RVLabelLayoutDragNDropData&>(data);
}

} // namespace

RVLabelLayoutDragNDropData::RVLabelLayoutDragNDropData(eAddressFieldID draggedField,
                                                       std::optional<LayoutCell> draggedFrom)
    : field(draggedField), origin(draggedFrom)
{
    // Only a field that is already on the label can be removed by dropping it outside; one from
    // the list of names has no cell to leave.
    removedOutside = origin.has_value();
}

RVDragNDropStaticText::RVDragNDropStaticText(RVDragNDropDialog& dialog, QLabel& label)
    : RVDragNDropChildSource(dialog, label), mLabel(label)
{
}

std::unique_ptr<RVDialogDragNDropData> RVDragNDropStaticText::DragNDropData(QPoint /*point*/)
{
    // The field is looked up from the text shown at this moment, as scrolling puts other names
    // into the same labels. Text that names no field yields no data.
    const std::optional<eAddressFieldID> field = RvdbAddressFieldFromName(mLabel.text());
    return field ? std::make_unique<RVLabelLayoutDragNDropData>(*field, std::nullopt) : nullptr;
}

RVDragNDropLabelLayout::RVDragNDropLabelLayout(RVDragNDropDialog& dialog, LayoutGridControl& grid)
    : RVDragNDropChildSource(dialog, grid), RVDragNDropChildTarget(dialog, grid), mGrid(grid)
{
}

std::unique_ptr<RVDialogDragNDropData> RVDragNDropLabelLayout::DragNDropData(QPoint point)
{
    // The point comes in screen coordinates, while the rectangles lie in those of the grid.
    const std::optional<LayoutCell> cell = CellAt(mGrid.FieldRects(), mGrid.mapFromGlobal(point));
    if (!cell)
        return nullptr;
    return std::make_unique<RVLabelLayoutDragNDropData>(mGrid.Layout().Lines()[cell->line][cell->position], cell);
}

// A field that was accepted has been moved already, for the label is the only target.
void RVDragNDropLabelLayout::DragNDropDataDropped(const RVDialogDragNDropData& data, DropLocation location)
{
    const std::optional<LayoutCell> origin = DraggedField(data).origin;
    if (location != DropLocation::Outside || !origin)
        return;
    LabelLayout layout = mGrid.Layout();
    layout.Remove(*origin);
    mGrid.SetLayout(std::move(layout));
}

std::optional<CursorId> RVDragNDropLabelLayout::WantDragNDropData(const RVDialogDragNDropData& data, QPoint point)
{
    // The follow-up date is refused on the label. Whether there is room for another field is not
    // asked here but at the drop, so the cursor does not show that a line is full.
    if (DraggedField(data).field == eAddressFieldID::FollowUp)
        return std::nullopt;
    return PlaceUnder(point).isNewLine ? Cursor::FieldOnNewLine : Cursor::FieldIntoLine;
}

Status RVDragNDropLabelLayout::DropAcceptor(const RVDialogDragNDropData& data, QPoint point)
{
    const RVLabelLayoutDragNDropData& dragged = DraggedField(data);
    const LayoutPlace place = PlaceUnder(point);
    LabelLayout layout = mGrid.Layout();
    // Without room the copy is given up and the grid keeps the layout it shows. A move needs a
    // free place too, even within one line, because it inserts before it removes.
    if (!(dragged.origin ? layout.Move(*dragged.origin, place) : layout.Insert(place, dragged.field))) {
        Beep();
        return Status::OutOfRange;
    }
    mGrid.SetLayout(std::move(layout));
    return Status::Ok;
}

LayoutPlace RVDragNDropLabelLayout::PlaceUnder(QPoint point) const
{
    return PlaceAt(mGrid.FieldRects(), mGrid.mapFromGlobal(point));
}
