/*
 * Rebuilds a database chosen by the user and then puts a database back in use. RebuildDatabase has
 * the database dialog store the choice in the current database object, closes that database and
 * runs this dialog. The rebuild itself happens inside CanClose, so the dialog stays up while it
 * runs and closes with OK only if it succeeds. While it runs, mIsRunning changes what Cancel does
 * and keeps a second run from starting.
 */
#include "admin/database/RebuildDialog.h"

#include "admin/database/DatabaseDialog.h"
#include "admin/database/DatabaseNameEdit.h"
#include "admin/database/NoDatabaseDialog.h"
#include "res/Strings.h"
#include "res/ids/Databases.h"
#include "rvdb/Database.h"
#include "rvdb/rebuild/Rebuilder.h"
#include "rvdb/system/LastPath.h"
#include "rvos/Errors.h"
#include "ui/progress/Thermometer.h"
#include "workspace/Workspace.h"

#include <QLineEdit>

using namespace rebuild_database;

namespace {

constexpr int kProgressRange = 100;

} // namespace

void MNRebuildDBDlg::RebuildDatabase()
{
    Workspace& workspace = Workspace::Current();
    const MNDatabase& database = CurrentDatabase();
    QWidget* mainWindow = workspace.Frame().MainWindow();
    // Copied before the choice, which overwrites the location in the same database object.
    const RememberedDatabase previous{database.Path(), database.Name()};
    if (DbOpnDlg::DbOpnDlgExec(DbOperation::Rebuild, mainWindow) != Ctl::Ok)
        return;

    const RememberedDatabase chosen{database.Path(), database.Name()};
    workspace.Session().CloseDatabase();
    // Only a finished rebuild leads to the chosen database; after Cancel the one from before is
    // opened again.
    const RememberedDatabase& next = MNRebuildDBDlg(mainWindow).Execute() == Ctl::Ok ? chosen : previous;
    // The program does not go on without a database: one that cannot be opened again leaves the choice of another.
    if (Failed(workspace.Session().SwitchDb(next.path, next.name, nullptr)))
        NoDbDialog::ChooseDatabaseOrExit();
}

MNRebuildDBDlg::MNRebuildDBDlg(QWidget* parent)
    : MNDialog(Help::RebuildDatabase, parent, Dlg::RebuildDatabase),
      mProgress(Control<MNThermometerControl>(Progress), mCancelRequested)
{
    const MNDatabase& database = CurrentDatabase();
    Control<QLineEdit>(BackupName).setMaxLength(MNDatabase::kMaxName);
    Control<QLineEdit>(TemporaryFolder).setMaxLength(MNDatabase::kMaxPath);
    SetControlText(TemporaryFolder, database.Path());
    SetControlText(Heading, FillPlaceholders(ControlText(Heading), {database.Name()}));
    Control<MNThermometerControl>(Progress).Initialize(0, kProgressRange, 0);
}

// During a run Cancel just raises the flag and leaves the window alone. The dialog comes back to
// its idle state when Run returns, and a second Cancel then closes it.
void MNRebuildDBDlg::CmCancel()
{
    if (mIsRunning)
        mCancelRequested = true;
    else
        MNDialog::CmCancel();
}

bool MNRebuildDBDlg::CanClose()
{
    const MNDatabase& database = CurrentDatabase();
    // The temporary folder starts out as the database's own folder, and whatever the user left in
    // the field is passed on as it stands.
    const RebuildRequest request{database.Path(), database.Name(), ControlText(BackupName).trimmed(),
                                 ControlText(TemporaryFolder)};
    if (mIsRunning || !CheckBackupName(request.backupName))
        return false;

    SetRunning(true);
    const Status status = RVDBRebuilder(database.System(), database.User().Index()).Run(request, *this);
    ShowControl(Phase, false);
    if (status == Status::Ok) {
        RVErrorRecord::ShowMessage(Str::DatabaseRebuilt, Box::Information);
        return true;
    }

    // Any other failure gets no message here. In each case the controls come back and false keeps
    // the dialog open for another attempt.
    if (status == Status::FileExists || status == Status::InUse)
        RVErrorRecord::ShowMessage(status == Status::InUse ? Str::DatabaseInUse : Str::FileAlreadyExists, Box::Plain);
    SetRunning(false);
    return false;
}

bool MNRebuildDBDlg::CheckBackupName(const QString& name)
{
    if (name.isEmpty())
        RVErrorRecord::ShowMessage(Str::BackupNameNeeded, Box::Stop);
    else if (name.compare(CurrentDatabase().Name(), Qt::CaseInsensitive) == 0)
        RVErrorRecord::ShowMessage(Str::BackupNameIsSame, Box::Stop);
    else if (!IsValidDatabaseName(name))
        RVErrorRecord::ShowMessage(Str::InvalidDatabaseName);
    else
        return true;
    FocusControl(BackupName);
    return false;
}

void MNRebuildDBDlg::SetRunning(bool running)
{
    mIsRunning = running;
    // Cleared at both ends of a run, so a Cancel from the last one does not stop the next.
    mCancelRequested = false;
    // A run that failed or was stopped leaves a bar with no range; a new run starts from there.
    if (!running)
        mProgress.SetProgress(0, 0);
    SetControlText(Phase, {});
    ShowControl(Phase, running);
    ShowControl(Ctl::Ok, !running);
    ShowControl(Ctl::Help, !running);
    EnableControl(BackupName, !running);
    EnableControl(TemporaryFolder, !running);
    // The focus goes to a control that can be used in the new state: Cancel while running, the
    // backup name otherwise.
    FocusControl(running ? int{Ctl::Cancel} : int{BackupName});
}

void MNRebuildDBDlg::SetMessage(const QString& text)
{
    SetControlText(Phase, text);
    // Drawn at once, because the rebuild is running inside CanClose and an ordinary update would
    // wait for the event loop.
    Control(Phase).repaint();
}
