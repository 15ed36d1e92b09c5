/*
 * Shows and reads four page margins as a group of number fields. MNMarginsDlg applies the group to
 * its own controls and writes the margins back to the report's parameters when it closes.
 */
#include "report/dialogs/MarginsDialog.h"

#include "report/params/ReportParams.h"
#include "res/ids/PrintOptions.h"

namespace {

// These fields keep NumberField's defaults, so a margin that is no number or lies outside 0 to
// 32767 becomes 0.
constexpr MarginFields kPageMargins{
    {print_margins::Left}, {print_margins::Top}, {print_margins::Right}, {print_margins::Bottom}};

} // namespace

void MarginFields::Show(const MNDialog& dialog, const QMargins& margins) const
{
    left.Show(dialog, margins.left());
    top.Show(dialog, margins.top());
    right.Show(dialog, margins.right());
    bottom.Show(dialog, margins.bottom());
}

void MarginFields::ParseOnLeaving(const MNDialog& dialog) const
{
    for (const NumberField& field : {left, top, right, bottom})
        field.ParseOnLeaving(dialog);
}

QMargins MarginFields::Parse(const MNDialog& dialog) const
{
    // QMargins takes left, top, right, bottom in this order. The braces also fix the order of
    // evaluation, and all four fields are mended even if the first is bad.
    return {left.Parse(dialog), top.Parse(dialog), right.Parse(dialog), bottom.Parse(dialog)};
}

MNMarginsDlg::MNMarginsDlg(HelpId helpContext, ReportParams& params, QWidget* parent)
    : MNDialog(helpContext, parent, Dlg::PrintMargins), mParams(params)
{
}

void MNMarginsDlg::SetupWindow()
{
    kPageMargins.Show(*this, mParams.margins);
    kPageMargins.ParseOnLeaving(*this);
    FocusControl(print_margins::Top);
}

bool MNMarginsDlg::CanClose()
{
    mParams.margins = kPageMargins.Parse(*this);
    return true;
}
