/*
 * Carries out the commands on whole databases and the transfer of entries into and out of them.
 * Each command that creates, opens, renames, copies, deletes, rebuilds or translates a database
 * first asks canModifyingCurrentDatabase, passing a text for the operation, and does nothing if
 * refused. Import and translation must also pass MayImport. Afterwards the commands that may leave
 * another database open read the view settings again, while renaming and the transfers refresh the
 * window.
 */
#include "admin/ascii/ExportDialog.h"
#include "admin/ascii/ImportDialog.h"
#include "admin/database/DatabaseDialog.h"
#include "admin/database/NoDatabaseDialog.h"
#include "admin/database/RebuildDialog.h"
#include "admin/translate/TranslateDialog.h"
#include "app/frame/Frame.h"
#include "res/ids/Commands.h"
#include "res/ids/Shell.h"
#include "rvdb/Database.h"
#include "rvos/Errors.h"
#include "workspace/Workspace.h"

void RVFrame::BindFileCommands()
{
    Bind(Cmd::NewDatabase, &RVFrame::CmNewDb);
    Bind(Cmd::OpenDatabase, &RVFrame::CmOpenDb);
    Bind(Cmd::RenameDatabase, &RVFrame::CmRenameDb);
    Bind(Cmd::CopyDatabase, &RVFrame::CmCopyDb);
    Bind(Cmd::DeleteDatabase, &RVFrame::CmDeleteDb);
    Bind(Cmd::RestoreDatabase, &RVFrame::CmRestoreDb);
    Bind(Cmd::Import, &RVFrame::CmImport);
    Bind(Cmd::Export, &RVFrame::CmExport);
    Bind(Cmd::Translate, &RVFrame::CmTranslate);
    Bind(Cmd::RebuildDatabase, &RVFrame::CmRebuildDb);
    Bind(Cmd::Exit, &RVFrame::CloseMainWindow);
}

void RVFrame::CmNewDb()
{
    // The dialog opens only if the check passes, and the view settings are read only after OK, so
    // a cancelled dialog leaves the views as they are.
    if (canModifyingCurrentDatabase(Str::CreatingNewDatabase) && DbOpnDlg::DbOpnDlgExec(DbOperation::New) == Ctl::Ok)
        mViews.ReadViewSettings();
}

void RVFrame::CmOpenDb()
{
    if (canModifyingCurrentDatabase(Str::OpeningNewDatabase) && DbOpnDlg::DbOpnDlgExec(DbOperation::Open) == Ctl::Ok)
        mViews.ReadViewSettings();
}

void RVFrame::CmRenameDb()
{
    if (!canModifyingCurrentDatabase(Str::RenamingOpenDatabase))
        return;
    DbOpnDlg::DbOpnDlgExec(DbOperation::Rename);
    Refresh(true);
}

void RVFrame::CmCopyDb()
{
    if (canModifyingCurrentDatabase(Str::OpeningNewDatabase))
        DbOpnDlg::DbOpnDlgExec(DbOperation::Copy);
}

void RVFrame::CmDeleteDb()
{
    // The views are closed before the database they show is deleted. The check stands first, so a
    // refusal leaves them open.
    if (!canModifyingCurrentDatabase(Str::DeletingOpenDatabase) || !CloseViewsOrSaySo())
        return;
    // A failed deletion stops here, before the session closes the database or the user is asked
    // for another.
    if (Failed(CurrentDatabase().DeleteDatabase()))
        return;
    Workspace::Current().Session().CloseDatabase();
    // No database is open at this point, so the user has to choose one or exit. View settings are
    // read only after a choice.
    if (NoDbDialog::ChooseDatabaseOrExit())
        mViews.ReadViewSettings();
}

void RVFrame::CmRestoreDb()
{
    RVErrorRecord::ShowMessage(Str::NotAvailable, Box::Information);
}

void RVFrame::CmRebuildDb()
{
    if (canModifyingCurrentDatabase(Str::RebuildingDatabase))
        MNRebuildDBDlg::RebuildDatabase();
}

void RVFrame::CmExport()
{
    MNExportDialog(this).Execute();
    Refresh();
}

void RVFrame::CmImport()
{
    if (!MayImport())
        return;
    MNImportDialog(this).Execute();
    Refresh(true);
}

void RVFrame::CmTranslate()
{
    if (!MayImport() || !canModifyingCurrentDatabase(Str::TranslatingDatabase))
        return;
    // The dialog is executed only if Run succeeds. It is gone by the time of the refresh, because
    // its scope ends with this statement.
    if (MNTranslateRavwDlg dialog(this); dialog.Run() == Status::Ok)
        dialog.Execute();
    Refresh(true);
}

// Members pass at once. Others need the database's option, and are still refused when a networked
// database is used on a single-user system. A non-member with the option set and a database that
// is not networked may import. Each refusal shows its own message, so callers just return.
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
