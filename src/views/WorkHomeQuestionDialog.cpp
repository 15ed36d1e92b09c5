/*
 * Offers Work first and, on closing, writes the choice through the caller's reference, which must
 * outlive the dialog. Anything but Home counts as Work.
 */
#include "views/WorkHomeQuestionDialog.h"

#include "res/ids/Views.h"

MNWorkHomeQuestionDlg::MNWorkHomeQuestionDlg(WorkOrHome& answer, QWidget* parent)
    : MNDialog(Help::CopyAddress, parent, Dlg::CopyAddress), mAnswer(answer)
{
}

void MNWorkHomeQuestionDlg::SetupWindow()
{
    SetChecked(copy_address::Work);
}

bool MNWorkHomeQuestionDlg::CanClose()
{
    mAnswer = IsChecked(copy_address::Home) ? WorkOrHome::Home : WorkOrHome::Work;
    return true;
}
