// "Time Input": a ruler of the day and a time field that follows it. Times are minutes since midnight, or
// un_date_time::kNoTime.
#pragma once

#include "ui/Dialog.h"

#include <optional>

class MNTimeControl;
class MNTimeEdit;

class MNTimeControlDlg : public MNDialog
{
    Q_OBJECT

public:
    /// `field` is the rectangle on the screen beside which it opens.
    MNTimeControlDlg(QWidget* parent, int minutes, const QString& caption, HelpId helpContext,
                     std::optional<QRect> field = {});

    /// Runs the dialog. Nothing on Cancel; a text that is no time gives the starting value back.
    std::optional<int> Pick();

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    MNTimeControl& mRuler;
    MNTimeEdit& mEdit;
    int mMinutes;
    std::optional<QRect> mField;
};
