// Columns Selection: which fields a list report shows, and in which order.
#pragma once

#include "ui/Dialog.h"
#include "ui/lists/FieldMover.h"

struct ReportParams;

/// Offers the fields that a list report has a column for.
class MNReportFieldMover : public MNFieldMover
{
public:
    using MNFieldMover::MNFieldMover;

protected:
    FieldOrder OfferedFields(EntryType type) const override;
};

class MNColumnsDlg : public MNDialog
{
public:
    MNColumnsDlg(HelpId helpContext, ReportParams& params, QWidget* parent);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    ReportParams& mParams;
    MNReportFieldMover mMover;
};
