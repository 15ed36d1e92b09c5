// DbOpnDlg: what OK does. Each operation answers whether the dialog may close, having told the user why not.
#include "admin/database/DatabaseDialog.h"
#include "platform/CursorScope.h"
#include "res/Strings.h"
#include "res/ids/Databases.h"
#include "res/ids/Shell.h"
#include "res/ids/Storage.h"
#include "rvdb/Database.h"
#include "rvdb/system/LastPath.h"
#include "rvos/Errors.h"
#include "workspace/Workspace.h"

#include <QFileInfo>

namespace {

/// A member of a shared database, emulated or not, keeps the name under which the others know them.
QString OwnerOfNewDatabase()
{
    // Kept by value in CreateTarget before the database is replaced, since the name may come from
    // the open one's own catalogue.
    const MNDatabase& database = CurrentDatabase();
    const MNUserRecord& user = database.User();
    const bool isKnownByName =
        user.Index() > kPublicIndex && database.IsOpen() && database.IsNetworked() && user.IsMember();
    return isKnownByName ? database.WhoCat().NameOf(WhoOfUser(user.Number())) : user.Name();
}

// Rename and both translations are left out and run with the views as they are.
bool ClosesViews(DbOperation operation)
{
    using enum DbOperation;
    return operation == Open || operation == New || operation == Copy || operation == Rebuild;
}

} // namespace

bool CloseViewsOrSaySo()
{
    if (Workspace::Current().Views().CloseAllViews())
        return true;
    RVErrorRecord::ShowMessage(Str::CloseViewsFirst, Box::Information);
    return false;
}

// Returning false keeps the dialog open, so each failing operation lets the user try another name.
// Views that stay open are different: the dialog is then ended with Cancel before anything is
// touched.
bool DbOpnDlg::CanClose()
{
    if (ClosesViews(mOperation) && !CloseViewsOrSaySo()) {
        EndDialog(Ctl::Cancel);
        return false;
    }

    const CursorScope hourglass;
    switch (mOperation) {
    case DbOperation::Open:
        return SwitchToTarget();
    case DbOperation::New:
        return CheckTargetIsFree() && CreateTarget() && SwitchToTarget();
    case DbOperation::Copy:
        return CopyToTarget() && SwitchToTarget();
    case DbOperation::Rename:
        // A target that is the open database's own file needs no copy and is just opened again.
        // RenameToTarget would copy first and remove the old files afterwards, which makes no
        // sense when both are the same file.
        return TargetIsOpenDatabase() ? SwitchToTarget() : RenameToTarget();
    case DbOperation::TranslateFrom:
        break;
    case DbOperation::Rebuild:
        // Nothing is opened here. RebuildDatabase reads the choice back from the database object
        // once the dialog has closed.
        CurrentDatabase().SetLocation(mFolder, mName);
        break;
    case DbOperation::TranslateInto:
        return NameTranslationTarget();
    }
    return true;
}

bool DbOpnDlg::NameTranslationTarget()
{
    if (MNDatabase::Exists(mFolder, mName)) {
        RVErrorRecord::ShowMessage(Str::TranslationTargetExists, Box::Stop);
        FocusControl(open_database::Name);
        return false;
    }
    CurrentDatabase().SetLocation(mFolder, mName);
    return true;
}

bool DbOpnDlg::TargetIsOpenDatabase() const
{
    const MNDatabase& database = CurrentDatabase();
    const QFileInfo target(MNDatabase::DataFile(mFolder, mName));
    // QFileInfo compares the files rather than the text, so another path to the same file counts
    // as equal. Existence is tested first because the comparison means nothing for files that do
    // not exist.
    return target.exists() && target == QFileInfo(MNDatabase::DataFile(database.Path(), database.Name()));
}

bool DbOpnDlg::CheckTargetIsFree()
{
    if (!MNDatabase::Exists(mFolder, mName))
        return true;
    RVErrorRecord::ShowMessage(Str::FileAlreadyExists, Box::Information);
    FocusControl(open_database::Name);
    return false;
}

bool DbOpnDlg::CreateTarget()
{
    // Must come before ReplaceDatabase, while the open database can still be asked.
    const QString owner = OwnerOfNewDatabase();
    if (Failed(Workspace::Current().Session().ReplaceDatabase()))
        return false;

    MNDatabase& database = CurrentDatabase();
    database.SetLocation(mFolder, mName);
    // A system that is not single-user gets a networked database whatever the box says.
    const bool networked = !database.System().IsSingleUser() || !IsChecked(open_database::SingleUser);
    return !Failed(database.Create(owner, networked));
}

bool DbOpnDlg::CopyToTarget()
{
    if (CheckTargetIsFree() && !Failed(CurrentDatabase().CopyTo(mFolder, mName)))
        return true;
    FocusControl(open_database::Name);
    return false;
}

// The old files go last, once the copy is open. If they cannot, as while others use them, the copy goes instead.
bool DbOpnDlg::RenameToTarget()
{
    // Copied, because the current database's path and name are those of the target after the
    // switch.
    const RememberedDatabase old{CurrentDatabase().Path(), CurrentDatabase().Name()};
    // Nothing is copied when the old files could not be removed for the share they lie on.
    const QString renaming = FormatString(Str::RenamingDatabase, old.path + old.name);
    if (Failed(MNDatabase::RefuseOnLocklessShare(CurrentDatabase().System(), old.path, renaming)))
        return false;
    // Runs inside SwitchToTarget, after the copy has been opened and before the list of last
    // databases is written. If it answers false that write is skipped, so forgetting the old entry
    // is not saved either.
    const auto removeOld = [&](MNLastPath& lastPath) {
        const Status status = CurrentDatabase().RemoveFiles(old.path, old.name);
        if (status == Status::InUse)
            RVErrorRecord::ShowMessage(Str::DatabaseInUse);
        else
            Check(status, FormatString(Str::RemovingOldDatabase, old.name));
        lastPath.Forget(old.path, old.name);
        // The data file decides, not the status: once it is gone the rename stands, even if
        // removing something else failed.
        return !QFileInfo::exists(MNDatabase::DataFile(old.path, old.name));
    };

    if (!CopyToTarget())
        return false;
    if (SwitchToTarget(removeOld))
        return true;
    // By now SwitchToTarget has tried to return to the old database, so the copy is no longer the
    // one in use.
    Check(CurrentDatabase().RemoveFiles(mFolder, mName), FormatString(Str::RemovingOldDatabase, mName));
    return false;
}

// Opens the target and remembers it as used last. When that or `finish` fails, it goes back to what was open before.
bool DbOpnDlg::SwitchToTarget(const std::function<bool(MNLastPath&)>& finish)
{
    WorkspaceSession& session = Workspace::Current().Session();
    const MNDatabase& database = CurrentDatabase();
    MNLastPath lastPath(database.User());
    // Read under lock before switching, and written after it. If the read fails, the open database
    // has not been touched.
    if (!Check(lastPath.Transfer(TransferMode::ReadLocked), LoadString(Str::RememberingDatabase)))
        return false;
    // Filed under the innermost place, so CmDriveCombobox_CloseUp finds this folder again when
    // that place is chosen.
    lastPath.SetDirectory(mPlaces[FindPlace(mPlaces, mFolder)].root, mFolder);

    const bool wasOpen = database.IsOpen();
    const RememberedDatabase previous{database.Path(), database.Name()};
    if (!Failed(session.SwitchDb(mFolder, mName, &lastPath)) && (!finish || finish(lastPath))) {
        // A failed write is reported but does not undo the switch.
        Check(lastPath.Transfer(TransferMode::Write), LoadString(Str::RememberingDatabase));
        return true;
    }

    // If the former database cannot be reopened either, the dialog ends with Cancel, and
    // DbOpnDlgExec offers another choice when it was called without a parent. If none was open
    // before, the dialog simply stays.
    if (wasOpen && Failed(session.SwitchDb(previous.path, previous.name, nullptr)))
        EndDialog(Ctl::Cancel);
    return false;
}

Status DbOpnDlg::SetSystemLoc(const QString& folder)
{
    MNDatabase& database = CurrentDatabase();
    DatabaseOptions options = database.Options();
    options.systemLocation = AsFolderPath(folder);
    if (options == database.Options())
        return Status::Ok;

    // The file at the new place is opened through a system object of its own, so the current one
    // is undisturbed while the ids are compared. Options are saved only when they match.
    MNSystem system;
    system.SetPath(options.systemLocation + MNSystem::kFileName.toString());
    if (const Status status = system.Open(); Failed(status))
        return status;
    return system.SystemId() == options.systemId ? database.SaveOptions(options) : Status::BadArgument;
}
