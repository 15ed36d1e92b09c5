/*
 * Edits a custom label or card form by way of one table, kFields, that ties each number control to
 * a member of FormDefinition. SetupWindow and CanClose both walk this table, so a field added to
 * it is shown, checked and saved alike.
 */
#include "report/dialogs/CustomLabelsDialog.h"

#include "report/dialogs/DialogFields.h"
#include "report/params/Forms.h"
#include "report/params/ReportDefinitions.h"
#include "res/ids/PrintOptions.h"

#include <utility>

using namespace custom_label;

namespace {

constexpr FormDefinition kUsualForm;

// Height and width must be at least 1, so a 0 there gives way to the usual size, whereas margins
// and gaps may be 0. The counts across and down run from 1 to 999.
constexpr std::pair<NumberField, int FormDefinition::*> kFields[] = {
    {{.id = LabelHeight, .replacement = kUsualForm.height, .least = 1}, &FormDefinition::height},
    {{.id = LabelWidth, .replacement = kUsualForm.width, .least = 1}, &FormDefinition::width},
    {{TopMargin}, &FormDefinition::topMargin},
    {{LeftMargin}, &FormDefinition::leftMargin},
    {NumberField::Count(Across), &FormDefinition::across},
    {NumberField::Count(Down), &FormDefinition::down},
    {{ColumnGap}, &FormDefinition::columnGap},
    {{RowGap}, &FormDefinition::rowGap},
};

} // namespace

MNCustomLabelsDlg::MNCustomLabelsDlg(HelpId helpContext, const ReportDefinition& report, QWidget* parent)
    : MNDialog(helpContext, parent, report.type == ReportType::RotaryCards ? Dlg::CustomCard : Dlg::CustomLabel),
      mReport(report)
{
}

void MNCustomLabelsDlg::SetupWindow()
{
    const FormDefinition form = ReadCustomForm(mReport);
    for (const auto& [field, member] : kFields) {
        field.Show(*this, form.*member);
        field.ParseOnLeaving(*this);
    }
    SetChecked(Laser, form.laser);
    FocusControl(LabelHeight);
}

bool MNCustomLabelsDlg::CanClose()
{
    FormDefinition form;
    // Parse replaces a bad value instead of refusing it, so closing cannot fail here.
    for (const auto& [field, member] : kFields)
        form.*member = field.Parse(*this);
    form.laser = IsChecked(Laser);
    WriteCustomForm(mReport, form);
    return true;
}
