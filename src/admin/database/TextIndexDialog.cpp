/*
 * Builds the word index while the dialog stays open: CanClose starts the build, remains in it
 * until BuildTextIndex returns, and only then lets the dialog close. Cancel cannot close it
 * meanwhile; it sets mCancelRequested, which the builder sees through the functor's Poll.
 */
#include "admin/database/TextIndexDialog.h"

#include "res/Strings.h"
#include "res/ids/Databases.h"
#include "rvdb/Database.h"
#include "rvos/Errors.h"
#include "ui/progress/Thermometer.h"
#include "workspace/Workspace.h"

#include <QLabel>

#include <utility>

using namespace text_index;

void RVTextIndexerUIFunctor::Notify(Event event)
{
    if (event == Event::Resumed) {
        mNotice.setText(std::exchange(mSavedText, std::nullopt).value_or(LoadString(Str::IndexingResumed)));
        return;
    }
    // Of two suspensions in a row only the first saves, or the suspended notice itself would come
    // back on resuming.
    if (!mSavedText)
        mSavedText = mNotice.text();
    mNotice.setText(LoadString(Str::IndexingSuspended));
}

MNIndexTextDlg::MNIndexTextDlg(QWidget* parent)
    : MNDialog(Help::TextIndex, parent, Dlg::TextIndex),
      mProgress(Control<MNThermometerControl>(Progress), mCancelRequested)
{
}

void MNIndexTextDlg::SetupWindow()
{
    // An empty bar, also when nothing is left to index: it only ever shows a build in progress.
    Control<MNThermometerControl>(Progress).Initialize(0, 0, 1);
    // No value and 0 both leave a dialog that can only be cancelled; just the notice differs.
    const std::optional<int> pending = CurrentDatabase().GetTextIndexState();
    if (pending.value_or(0) > 0)
        return;
    SetControlText(Notice, LoadString(pending ? Str::CompletelyIndexed : Str::IndexStateUnknown));
    LeaveOnlyCancel();
}

void MNIndexTextDlg::LeaveOnlyCancel()
{
    for (const int button : {Ctl::Ok, Ctl::Help}) {
        EnableControl(button, false);
        ShowControl(button, false);
    }
    FocusControl(Ctl::Cancel);
}

void MNIndexTextDlg::CmCancel()
{
    if (mIsRunning)
        mCancelRequested = true;
    else
        MNDialog::CmCancel();
}

bool MNIndexTextDlg::CanClose()
{
    // A call that arrives during the build finds the flag set and is refused, so the build is
    // never entered twice.
    if (std::exchange(mIsRunning, true))
        return false;
    LeaveOnlyCancel();

    RVTextIndexerUIFunctor functor(Control<QLabel>(Notice), mCancelRequested);
    const TaskScope task(mProgress);
    Check(CurrentDatabase().BuildTextIndex(functor, mProgress));
    Workspace::Current().Menus().TweakAppMenu();
    return true;
}
