/*
 * Runs the setup dialogs and brings the frame up to date with what they may have changed.
 * Category, custom fields and database setup end in a forced refresh, whatever the dialog
 * returned. The handlers for preferences, startup and view settings start no refresh themselves.
 */
#include "admin/setup/CustomFieldsSetup.h"
#include "admin/setup/DatabaseSettingDialog.h"
#include "admin/setup/PreferencesDialog.h"
#include "admin/setup/SaveSettingsDialog.h"
#include "admin/setup/StartUpDialog.h"
#include "app/frame/Frame.h"
#include "res/ids/Commands.h"
#include "rvdb/Database.h"
#include "search/AccessMgr.h"
#include "search/whocat/SetupDialog.h"
#include "workspace/SelectionMgr.h"
#include "workspace/Workspace.h"

void RVFrame::BindSetupCommands()
{
    Bind(Cmd::UserPreferences, &RVFrame::CmUserSetup);
    Bind(Cmd::StartupScreen, &RVFrame::CmStartupSetup);
    Bind(Cmd::CategorySetup, &RVFrame::CmCategorySetup);
    Bind(Cmd::CustomFieldsSetup, &RVFrame::CmCustomFieldsSetup);
    Bind(Cmd::DatabaseSetup, &RVFrame::CmDatabaseSetup);
    BindToView(Cmd::SaveViewSettings, [](ListView& view) { MNSaveSettingsDlg(view).Execute(); });
}

void RVFrame::CmUserSetup()
{
    MNPreferencesDlg().Execute();
}

void RVFrame::CmStartupSetup()
{
    MNStartUpDlg().Execute();
}

void RVFrame::CmCategorySetup()
{
    RunWhocatSetupDialog(this, WhoCatSort::Category);
    CurrentSelection().ClearSelection();
    Refresh(true);
}

void RVFrame::CmCustomFieldsSetup()
{
    MNCustomFieldsSetup().Execute();
    Refresh(true);
}

void RVFrame::CmDatabaseSetup()
{
    // The right is tested here too, so the handler does not depend on the menu item being greyed.
    if (!CurrentDatabase().CanAdminister())
        return;
    MNDatabaseSettingDlg().Execute();
    // The searches are reset before the refresh, so that the views are refreshed with the new
    // ones.
    for (ListView* view : mViews.OpenViews())
        ResetViewSearch(*view);
    Refresh(true);
}
