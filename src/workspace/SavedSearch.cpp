#include "workspace/SavedSearch.h"

#include "rvdb/AccessMgr.h"
#include "rvdb/Database.h"
#include "rvdb/system/InitFile.h"
#include "workspace/Workspace.h"

void ReleaseSavedSearch(const QString& viewSection)
{
    MNDatabase& database = CurrentDatabase();
    MNUserInitFile settings(database.User());
    settings.SelectSection(viewSection);
    const std::optional<QString> name = settings.ReadString(kSavedSearchKey);
    if (!name)
        return;
    settings.DeleteKey(kSavedSearchKey);
    settings.DeleteSection(*name);
    // It may have been saved in another database, where it does no harm; nor does it in one that may only be read,
    // where the next search saved under its name replaces it.
    if (!database.IsReadOnly())
        static_cast<void>(MNAccessMgr::DeleteSavedSearch(database, *name));
}
