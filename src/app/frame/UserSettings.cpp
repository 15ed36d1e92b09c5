/*
 * Opens the settings file of the session's user with a section already selected, and reports a
 * failed write. The caller owns the object and must test it for null before use.
 */
#include "app/frame/UserSettings.h"

#include "res/Strings.h"
#include "res/ids/Shell.h"
#include "rvdb/system/System.h"
#include "rvos/Errors.h"
#include "workspace/Workspace.h"

std::unique_ptr<MNUserInitFile> OpenUserSettings(const QString& section)
{
    const WorkspaceSession& session = Workspace::Current().Session();
    if (!MNSystemUserTable::IsValidName(session.UserName()))
        return nullptr;
    auto settings = std::make_unique<MNUserInitFile>(session.GetBootSystemPath(), session.UserName());
    settings->SelectSection(section);
    return settings;
}

void FlushUserSettings(MNInitFile& settings)
{
    Check(settings.Flush(), LoadString(Str::SavingSettings));
}
