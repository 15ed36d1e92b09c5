/*
 * Lets the user choose between the start screen, views saved now and views saved at each exit, and
 * stores the choice in the user's record. One handler serves the three buttons and keeps the
 * search box in line with them. On closing, the record is written first, and the saved views are
 * changed only if that succeeded.
 */
#include "admin/setup/StartUpDialog.h"

#include "admin/setup/SetupLock.h"
#include "res/Strings.h"
#include "res/ids/Setup.h"
#include "rvdb/Database.h"
#include "rvos/Errors.h"
#include "workspace/Workspace.h"

#include <utility>

using namespace startup_screen;

namespace {

int ButtonOf(StartupMode mode)
{
    if (mode == StartupMode::SavedViews)
        return SaveCurrentViews;
    return mode == StartupMode::ViewsAtExit ? SaveViewsAtExit : UseStartupScreen;
}

} // namespace

MNStartUpDlg::MNStartUpDlg(QWidget* parent) : MNDialog(Help::StartupScreen, parent, Dlg::StartupScreen)
{
    for (const int id : {SaveCurrentViews, SaveViewsAtExit, UseStartupScreen})
        OnCommand(id, [this] { CmStartupChoice(); });
}

void MNStartUpDlg::SetupWindow()
{
    const MNUserRecord& user = CurrentDatabase().User();
    SetChecked(ButtonOf(user.startupMode));
    FocusControl(ButtonOf(user.startupMode));
    SetChecked(IncludeSearch, user.includeSearch);
    // Comes after the box has been set, so that a stored search option is cleared and disabled
    // when the start screen is the stored mode.
    CmStartupChoice();
}

void MNStartUpDlg::CmStartupChoice()
{
    const bool savesViews = ChosenMode() != StartupMode::StartupScreen;
    EnableControl(IncludeSearch, savesViews);
    // The tick is not remembered: going to the start screen and back to saved views leaves the box
    // empty.
    if (!savesViews)
        SetChecked(IncludeSearch, false);
}

StartupMode MNStartUpDlg::ChosenMode() const
{
    if (IsChecked(SaveCurrentViews))
        return StartupMode::SavedViews;
    return IsChecked(SaveViewsAtExit) ? StartupMode::ViewsAtExit : StartupMode::StartupScreen;
}

bool MNStartUpDlg::CanClose()
{
    if (!Check(StoreChoice(), LoadString(Str::SavingPreferences)))
        return false;

    // Views that are to be saved at exit need nothing now, so that mode passes through both tests.
    WorkspaceViews& views = Workspace::Current().Views();
    if (ChosenMode() == StartupMode::SavedViews)
        views.SaveCurrentViews();
    else if (ChosenMode() == StartupMode::StartupScreen)
        views.DeleteViewSettings();
    return true;
}

Status MNStartUpDlg::StoreChoice()
{
    // The record is written whole, so what the user has changed on another computer is read first.
    MNUserRecord& user = CurrentDatabase().User();
    if (const Status status = user.LockForUpdate(kSetupLockTries); Failed(status))
        return status;

    // The old values are kept so that a failed write can put them back, and the record in memory
    // goes on matching the stored one.
    const StartupMode storedMode = std::exchange(user.startupMode, ChosenMode());
    const bool includedSearch = std::exchange(user.includeSearch, IsChecked(IncludeSearch));
    const Status status = user.PreferencesChanged();
    if (Failed(status)) {
        user.startupMode = storedMode;
        user.includeSearch = includedSearch;
    }
    return status;
}
