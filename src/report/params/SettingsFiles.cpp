/*
 * Builds a new settings object from the current session on each call, so a caller has to pass
 * SaveSettings the same object it changed.
 */
#include "report/params/SettingsFiles.h"

#include "res/Strings.h"
#include "res/ids/ReportStyles.h"
#include "rvos/Errors.h"
#include "workspace/Workspace.h"

MNUserInitFile UserSettings()
{
    const WorkspaceSession& session = Workspace::Current().Session();
    return {session.GetCurrentSystemPath(), session.UserName()};
}

MNSystemInitFile SystemSettings()
{
    return MNSystemInitFile(Workspace::Current().Session().GetCurrentSystemPath());
}

void SaveSettings(MNInitFile& file)
{
    Check(file.Flush(), LoadString(Str::ReportStyleNotSaved));
}
