// The user's own size of label or rotary card. OK saves it in the user's settings, from where a run reads it.
#pragma once

#include "ui/Dialog.h"

struct ReportDefinition;

class MNCustomLabelsDlg : public MNDialog
{
public:
    MNCustomLabelsDlg(HelpId helpContext, const ReportDefinition& report, QWidget* parent);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    const ReportDefinition& mReport;
};
