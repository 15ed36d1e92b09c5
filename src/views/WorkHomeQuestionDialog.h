// Asks which of an entry's two addresses is to go on the clipboard.
#pragma once

#include "ui/Dialog.h"

enum class WorkOrHome { Work, Home };

class MNWorkHomeQuestionDlg : public MNDialog
{
    Q_OBJECT

public:
    /// `answer` is set when the dialog ends with OK.
    MNWorkHomeQuestionDlg(WorkOrHome& answer, QWidget* parent);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    WorkOrHome& mAnswer;
};
