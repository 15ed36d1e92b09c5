// The designer of one address format: its name, what its fields are called, and the layout of its labels.
#pragma once

#include "entry/formats/LayoutDragNDrop.h"
#include "ui/DragNDropDialog.h"
#include "ui/lists/FieldScroller.h"

#include <list>

class RVAddressCustomizationFormatDlg : public RVDragNDropDialog
{
public:
    /// Only OK changes the format.
    RVAddressCustomizationFormatDlg(QWidget* parent, RVAddressFormat& format);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    std::vector<RVFieldScroller::Row> VisibleRows() const;

    RVAddressFormat& mFormat;
    RVFieldScroller mScroller;
    LayoutGridControl& mGrid;
    RVDragNDropLabelLayout mGridDragging;
    std::list<RVDragNDropStaticText> mFactoryNames;
};
