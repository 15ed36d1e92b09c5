/*
 * Copies a format's name, field names and layout into the controls in SetupWindow, and back into
 * the format in CanClose. In between, the edits live in the scroller and the grid, and the format
 * stays as it was.
 */
#include "entry/formats/FormatDialog.h"

#include "entry/formats/LayoutGridControl.h"
#include "res/ids/AddressFormats.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

using namespace address_layout;

RVAddressCustomizationFormatDlg::RVAddressCustomizationFormatDlg(QWidget* parent, RVAddressFormat& format)
    : RVDragNDropDialog(Help::AddressLayout, parent, Dlg::AddressLayout),
      mFormat(format),
      mScroller(VisibleRows(), Control<QScrollBar>(Scroll)),
      mGrid(Control<LayoutGridControl>(LayoutGrid)),
      mGridDragging(*this, mGrid)
{
    // A std::list keeps each drag source at its address while further ones are added.
    for (const RVFieldScroller::Row& row : VisibleRows())
        mFactoryNames.emplace_back(*this, *row.label);
}

void RVAddressCustomizationFormatDlg::SetupWindow()
{
    SetControlText(FormatName, mFormat.GetName());
    EnableControl(FormatName, !mFormat.IsBuiltIn());
    for (const eAddressFieldID field : kAddressFields)
        mScroller.AddItem(static_cast<int>(field), MarkedFieldName(field), mFormat.GetFieldLabel(field));
    mScroller.SendDataToUI();
    mGrid.SetLayout(LabelLayout(mFormat));
    // The name of a built-in format is disabled and cannot take the focus.
    FocusControl(mFormat.IsBuiltIn() ? FirstDisplayName : FormatName);
}

bool RVAddressCustomizationFormatDlg::CanClose()
{
    mFormat.SetName(ControlText(FormatName));
    // A field for which the scroller has no item gets an empty name.
    for (const eAddressFieldID field : kAddressFields)
        mFormat.SetFieldLabel(field, mScroller.GetItem(static_cast<int>(field)).value_or(QString()));
    mGrid.Layout().StoreIn(mFormat);
    return true;
}

std::vector<RVFieldScroller::Row> RVAddressCustomizationFormatDlg::VisibleRows() const
{
    std::vector<RVFieldScroller::Row> rows;
    rows.reserve(kVisibleRows);
    // Label ids count down while edit ids count up: row 2 pairs FirstFactoryName - 2 with
    // FirstDisplayName + 2.
    for (int row = 0; row < kVisibleRows; ++row)
        rows.push_back({&Control<QLabel>(FirstFactoryName - row), &Control<QLineEdit>(FirstDisplayName + row)});
    return rows;
}
