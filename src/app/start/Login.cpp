// Logging the user in, and opening, switching and closing databases.
#include "admin/database/NoDatabaseDialog.h"
#include "app/App.h"
#include "app/bars/StatusBar.h"
#include "app/frame/AddressBookFrame.h"
#include "platform/BootPath.h"
#include "platform/CursorScope.h"
#include "res/Strings.h"
#include "res/ids/Shell.h"
#include "rvdb/Database.h"
#include "rvdb/system/LastPath.h"
#include "rvos/Errors.h"

#include <algorithm>
#include <ranges>

namespace {

Status Refuse(StrId reason)
{
    RVErrorRecord::ShowMessage(reason);
    return Status::Reported;
}

/// Answers Reported for any failure, having told of it.
Status Told(Status status, StrId doing)
{
    return Check(status, LoadString(doing)) ? Status::Ok : Status::Reported;
}

/// `before` is what the same message says first, of other databases.
void ReportOpenFailure(Status status, const QString& path, const QString& name, const QString& before = {})
{
    const QString doing = before + FormatString(Str::OpeningDatabase, path, name);
    if (status == Status::Damaged)
        RVErrorRecord::ReportAtSource(status, doing, LoadString(Str::RebuildMayRepair));
    else
        RVErrorRecord::ReportAtSource(status, doing);
}

/// A database that is there but could not be used: damaged, newer, read-only or in use. One that is missing is passed
/// over without a word, and one that turned the user away has said so, or stops the start-up where it is.
bool IsUnusable(Status status)
{
    switch (status) {
    case Status::Ok:
    case Status::NotFound:
    case Status::OpenRefused:
    case Status::OpenBlocked:
    case Status::LoginAbandoned:
    case Status::Reported:
        return false;
    default:
        return true;
    }
}

} // namespace

Status MNApp::load()
{
    Status status = OpenSystemFile();
    if (!Failed(status))
        status = VerifyUser(mUserName);
    if (!Failed(status))
        status = Told(mSystem.SetInUse(true), Str::LoggingIn);
    static_cast<void>(mSystem.SetInUse(false));
    mSystem.Close();
    if (Failed(status))
        return status;

    if (OpenFirstDatabase() == Status::LoginAbandoned)
        return Status::LoginAbandoned;
    if (!mDatabase->IsOpen())
        NoDbDialog::NoDbDialogExec(NoDbDialog::Caption::NoneFound);
    return mDatabase->IsOpen() ? Status::Ok : Status::NoDatabase;
}

Status MNApp::OpenSystemFile()
{
    // A shared folder without an installation is more likely an unmounted disk than a wish for a new one.
    if (FindBootPath() == OwnBootPath() && Failed(Told(MNSystem::Install(OwnBootPath()), Str::Installing)))
        return Status::Reported;
    if (Failed(mSystem.Open()))
        return Refuse(Str::NoSystemFile);
    if (mSystem.UserCount() == MNSystem::kInvalidUserCount)
        return Refuse(Str::InvalidUserCount);
    return Status::Ok;
}

Status MNApp::VerifyUser(const QString& name)
{
    MNSystemUserTable users;
    if (Failed(Told(users.Transfer(mSystem), Str::LoggingIn)))
        return Status::Reported;
    const std::optional<int> index = name.isEmpty() ? kPublicIndex : users.Find(name);
    // Where there are several users, "Public" has to be asked for by name.
    if (!index || (index == kPublicIndex && mCommandLine.isDefaultUser && !mSystem.IsSingleUser()))
        return Refuse(Str::IllegalUserName);

    mUserIndex = *index;
    mUserName = users.Name(*index);
    mFrame->StatusBar().UpdateUserName(mUserName);
    if (mDatabase)
        mDatabase->User().SetUser(mUserName, mUserIndex);
    else
        mDatabase = std::make_unique<MNDatabase>(mListener, mSystem, mUserName, mUserIndex);
    return Told(mDatabase->Init(), Str::LoggingIn);
}

// Those that are there and could not be used are named in one message, whichever opens in their place, so that
// nobody takes a damaged database for a lost one. Where none opens, that is before the user is asked for another.
Status MNApp::OpenFirstDatabase()
{
    std::vector<std::pair<DatabaseLocation, Status>> unusable;
    const Status status = OpenFirstDatabase(unusable);
    if (status == Status::LoginAbandoned || unusable.empty())
        return status;

    QString before;
    for (const auto& [place, reason] : unusable | std::views::take(unusable.size() - 1)) {
        before += FormatString(Str::OpeningDatabase, place.path, place.name) + u'\n' + StatusText(reason);
        if (reason == Status::Damaged)
            before += u'\n' + LoadString(Str::RebuildMayRepair);
        before += u"\n\n";
    }
    const auto& [last, reason] = unusable.back();
    ReportOpenFailure(reason, last.path, last.name, before);
    return status;
}

Status MNApp::OpenFirstDatabase(std::vector<std::pair<DatabaseLocation, Status>>& unusable)
{
    const auto open = [&](const QString& path, const QString& name) {
        const Status status = OpenQuietly(path, name);
        const auto isSameFile = [&](const auto& noted) {
            return MNDatabase::DataFile(noted.first.path, noted.first.name) == MNDatabase::DataFile(path, name);
        };
        if (IsUnusable(status) && std::ranges::none_of(unusable, isSameFile))
            unusable.emplace_back(DatabaseLocation{path, name}, status);
        return status;
    };
    if (const auto& wanted = mCommandLine.startDatabase; wanted && !Failed(open(wanted->path, wanted->name)))
        return Status::Ok;

    MNLastPath lastPath(mDatabase->User());
    if (const Status status = Told(lastPath.Transfer(TransferMode::Read), Str::LoggingIn); Failed(status))
        return status;
    for (const RememberedDatabase& remembered : lastPath.Databases()) {
        const Status status = open(remembered.path, remembered.name);
        if (status == Status::Ok || status == Status::OpenRefused || status == Status::OpenBlocked ||
            status == Status::LoginAbandoned)
            return status;
    }
    return Status::NoDatabase;
}

Status MNApp::OpenQuietly(const QString& path, const QString& name)
{
    mDatabase->SetLocation(path, name);
    return mDatabase->Open(MNDatabase::OpenMode::Quiet);
}

Status MNApp::SwitchDb(const QString& path, const QString& name, MNLastPath* lastPath)
{
    const CursorScope hourglass;
    CloseDatabase();
    mDatabase->SetLocation(path, name);
    const Status status = mDatabase->Open(MNDatabase::OpenMode::Interactive, lastPath);
    if (Failed(status) && status != Status::OpenRefused) {
        if (status != Status::Reported)
            ReportOpenFailure(status, path, name);
        mDatabase->SetLocation(path, {});
    }
    return status;
}

void MNApp::CloseDatabase()
{
    if (!mDatabase)
        return;
    emit Events().DatabaseClosing();
    mFrame->Editors().CloseLinkDialog();
    mFrame->Editors().DeleteEditors(); // those that the telephone system has opened under the database dialog
    mSelection.ClearSelection();
    mDatabase->Close();
    mAlarms.SetNextAlarm(RecurrenceRule::kNever);
    mFrame->StatusBar().UpdateDbName({});
}

Status MNApp::ReplaceDatabase()
{
    CloseDatabase();
    mDatabase = std::make_unique<MNDatabase>(mListener, mSystem, mUserName, mUserIndex);
    return Told(mDatabase->Init(), Str::LoggingIn);
}
