#include "app/frame/Frame.h"
#include "res/ids/Commands.h"
#include "res/ids/Shell.h"
#include "rvdb/Database.h"
#include "rvos/Errors.h"
#include "workspace/Workspace.h"

void RVFrame::BindFileCommands()
{
    Bind(Cmd::RestoreDatabase, &RVFrame::CmRestoreDb);
    Bind(Cmd::Exit, &RVFrame::CloseMainWindow);
}

void RVFrame::CmRestoreDb()
{
    RVErrorRecord::ShowMessage(Str::NotAvailable, Box::Information);
}

bool RVFrame::MayImport()
{
    const MNDatabase& database = CurrentDatabase();
    if (database.IsMember())
        return true;
    if (!database.Options().nonMembersMayAdd) {
        RVErrorRecord::ShowMessage(Str::MembershipRequired);
        return false;
    }
    if (database.IsNetworked() && database.System().IsSingleUser()) {
        RVErrorRecord::ShowMessage(Str::NoImportAsPublic);
        return false;
    }
    return true;
}
