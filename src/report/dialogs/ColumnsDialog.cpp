/*
 * Lets the user choose and order a list report's columns through a field mover, which holds the
 * working selection while the dialog is open. The report's parameters change only in CanClose, so
 * until then mParams.columns keeps its old value.
 */
#include "report/dialogs/ColumnsDialog.h"

#include "report/params/ReportParams.h"
#include "res/ids/PrintOptions.h"
#include "workspace/Workspace.h"

using namespace report_columns;

FieldOrder MNReportFieldMover::OfferedFields(EntryType type) const
{
    return GetApplicableColumns(type);
}

MNColumnsDlg::MNColumnsDlg(HelpId helpContext, ReportParams& params, QWidget* parent)
    : MNDialog(helpContext, parent, Dlg::ReportColumns),
      mParams(params),
      mMover(*this, {Omitted, Included, Add, Remove}, FieldCatalogue(CurrentDatabase()))
{
}

void MNColumnsDlg::SetupWindow()
{
    mMover.SetUsedFields(mParams.columns, mParams.definition->entryType);
    mMover.SetAvailFields(mParams.columns, mParams.definition->entryType);
}

bool MNColumnsDlg::CanClose()
{
    mParams.columns = mMover.GetUsedFields();
    return true;
}
