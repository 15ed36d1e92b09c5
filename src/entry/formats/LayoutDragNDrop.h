// Dragging in the layout designer: factory names onto the label, and fields about on it or off it.
#pragma once

#include "entry/formats/LabelLayout.h"
#include "ui/DragNDropDialog.h"

class LayoutGridControl;
class QLabel;

struct RVLabelLayoutDragNDropData : RVDialogDragNDropData
{
    /// `draggedFrom` is the field's cell when it is dragged from the label.
    RVLabelLayoutDragNDropData(eAddressFieldID draggedField, std::optional<LayoutCell> draggedFrom);

    eAddressFieldID field;
    std::optional<LayoutCell> origin;
};

/// Offers whichever factory name its label shows at the moment.
class RVDragNDropStaticText : public RVDragNDropChildSource
{
public:
    RVDragNDropStaticText(RVDragNDropDialog& dialog, QLabel& label);

    std::unique_ptr<RVDialogDragNDropData> DragNDropData(QPoint point) override;

private:
    QLabel& mLabel;
};

class RVDragNDropLabelLayout : public RVDragNDropChildSource, public RVDragNDropChildTarget
{
public:
    RVDragNDropLabelLayout(RVDragNDropDialog& dialog, LayoutGridControl& grid);

    std::unique_ptr<RVDialogDragNDropData> DragNDropData(QPoint point) override;
    void DragNDropDataDropped(const RVDialogDragNDropData& data, DropLocation location) override;
    std::optional<CursorId> WantDragNDropData(const RVDialogDragNDropData& data, QPoint point) override;
    Status DropAcceptor(const RVDialogDragNDropData& data, QPoint point) override;

private:
    LayoutPlace PlaceUnder(QPoint point) const;

    LayoutGridControl& mGrid;
};
