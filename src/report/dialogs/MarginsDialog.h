// Print Margins, and the four margin fields that it shares with the pages of labels and cards.
#pragma once

#include "report/dialogs/DialogFields.h"
#include "ui/Dialog.h"

#include <QMargins>

struct ReportParams;

struct MarginFields
{
    NumberField left;
    NumberField top;
    NumberField right;
    NumberField bottom;

    void Show(const MNDialog& dialog, const QMargins& margins) const;
    void ParseOnLeaving(const MNDialog& dialog) const;
    QMargins Parse(const MNDialog& dialog) const;
};

class MNMarginsDlg : public MNDialog
{
public:
    MNMarginsDlg(HelpId helpContext, ReportParams& params, QWidget* parent);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    ReportParams& mParams;
};
