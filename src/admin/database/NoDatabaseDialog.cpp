/*
 * Offers New, Open and Exit, and runs the database dialog on top of itself for the first two. All
 * three buttons finally close it through CmCancel, so its result says nothing; callers look at
 * whether a database is open instead.
 */
#include "admin/database/NoDatabaseDialog.h"

#include "admin/database/DatabaseDialog.h"
#include "res/Strings.h"
#include "res/ids/Databases.h"
#include "rvdb/Database.h"
#include "workspace/Workspace.h"

void NoDbDialog::NoDbDialogExec(Caption caption)
{
    NoDbDialog(Workspace::Current().Frame().MainWindow(), caption).Execute();
}

bool NoDbDialog::ChooseDatabaseOrExit()
{
    NoDbDialogExec(Caption::SelectOrCreate);
    if (CurrentDatabase().IsOpen())
        return true;
    Workspace::Current().Frame().CloseMainWindow();
    return false;
}

NoDbDialog::NoDbDialog(QWidget* parent, Caption caption) : MNDialog(Help::OpenDatabase, parent, Dlg::NoDatabase)
{
    if (caption == Caption::SelectOrCreate)
        setWindowTitle(LoadString(Str::SelectOrCreateCaption));
    const MNDatabase& database = CurrentDatabase();
    // The public user may create a database only on a single-user system.
    EnableControl(no_database::New, database.User().Index() != kPublicIndex || database.System().IsSingleUser());

    OnCommand(no_database::New, [this] { RunDatabaseDialog(DbOperation::New); });
    OnCommand(no_database::Open, [this] { RunDatabaseDialog(DbOperation::Open); });
    OnCommand(no_database::Exit, [this] { CmCancel(); });
}

void NoDbDialog::RunDatabaseDialog(DbOperation operation)
{
    // After a cancelled or failed attempt this dialog stays, and the user can choose again.
    if (DbOpnDlg::DbOpnDlgExec(operation, this) == Ctl::Ok)
        CmCancel();
}
