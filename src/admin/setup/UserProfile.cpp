/*
 * Reads or writes a single text in the logged-in user's settings, opening them anew for each call.
 * Without an open database there is no user: reading then gives the fallback and writing does
 * nothing.
 */
#include "admin/setup/UserProfile.h"

#include "rvdb/Database.h"
#include "rvdb/system/InitFile.h"
#include "rvos/Text.h"
#include "workspace/Workspace.h"

QString GetUserProfileString(const QString& section, const QString& key, int maxChars, const QString& fallback)
{
    const MNDatabase* database = Workspace::Current().Session().Database();
    // The fallback is cut to `maxChars` on this path too, so callers can rely on the limit.
    if (!database)
        return RvosCopyField(fallback, maxChars);

    MNUserInitFile settings(database->User());
    settings.SelectSection(section);
    return RvosCopyField(settings.ReadString(key).value_or(fallback), maxChars);
}

void WriteUserProfileString(const QString& section, const QString& key, const QString& value)
{
    const MNDatabase* database = Workspace::Current().Session().Database();
    if (!database)
        return;

    MNUserInitFile settings(database->User());
    settings.CreateSection(section);
    settings.WriteString(key, value);
    if (Failed(settings.Flush()))
        settings.DeleteKey(key);
}
