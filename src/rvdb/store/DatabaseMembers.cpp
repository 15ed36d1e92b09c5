// MNDatabase: its options, its members, and what they may do.
#include "rvdb/Database.h"
#include "rvdb/index/Catalog.h"
#include "rvdb/store/Schema.h"
#include "rvdb/store/Store.h"

namespace {

// The installation's two standing users have the same number in every database.
constexpr UserNumber kSupervisorNumber = 0;
constexpr UserNumber kPublicNumber = 1;

constexpr int kOptionsLockTries = 3;

} // namespace

Status MNDatabase::LockOptions()
{
    if (!IsOpen())
        return Status::NoDatabase;
    if (!mOptionsLock)
        mOptionsLock = Lock(LockId::Options, LockMode::Exclusive, kOptionsLockTries);
    return mOptionsLock ? Look([] { return Status::Ok; }) : Status::Locked;
}

Status MNDatabase::SaveOptions(const DatabaseOptions& options)
{
    const DatabaseOptions wanted = options; // which may be our own, about to be read anew
    if (const Status status = LockOptions(); Failed(status))
        return status;

    const Status status = Transact([&] {
        if (!CanAdminister())
            return Status::NoRights;
        const bool quartersMove = wanted.quarterStart != mOptions.quarterStart;
        WriteOptions(*mStore, wanted);
        LoadHeader();
        if (quartersMove)
            MoveQuarterlyEntries();
        return Status::Ok;
    });
    UnlockOptions();
    GetVersion(); // after a failure, this brings the stored options back
    return status;
}

bool MNDatabase::CanAdminister() const
{
    return !IsNetworked() || mUser.IsSupervisor() || mUser.Number() == mOptions.manager;
}

bool MNDatabase::CanAddEntries() const
{
    return IsOpen() && mCatalog->GetViewer().mayWrite;
}

bool MNDatabase::CanIndexText() const
{
    return !IsReadOnly() && (CanAdminister() || mUser.MayIndexText());
}

std::vector<DatabaseMember> MNDatabase::Members()
{
    std::vector<DatabaseMember> members;
    const Status status = mStore->Read([&] {
        for (SqlQuery row = mStore->Query("SELECT number, login, may_index_text FROM members ORDER BY number");
             row.Step();)
            members.push_back({row.Int(0), row.Text(1), row.Int(2) != 0});
    });
    return Failed(status) ? std::vector<DatabaseMember>() : members;
}

Status MNDatabase::AddMember(const QString& login)
{
    MNSystemUserTable users;
    if (const Status status = users.Transfer(mSystem); Failed(status))
        return status;
    const std::optional<int> index = users.Find(login);
    if (!index)
        return Status::NotFound;

    const QString name = users.Name(*index);
    return Change([&] {
        if (!CanAdminister())
            return Status::NoRights;
        if (*index == kSupervisorIndex || mStore->Scalar("SELECT count(*) FROM members WHERE login = ?", name) > 0)
            return Status::Duplicate;
        if (!Enrol(name, name, *index == kPublicIndex ? std::optional(kPublicNumber) : std::nullopt))
            return Status::ListFull;
        LoadHeader();
        return Status::Ok;
    });
}

// The supervisor is a member of every database, and so is whoever creates it. Answers the creator's number.
UserNumber MNDatabase::EnrolFounders(const QString& ownerName)
{
    if (mUser.IsSupervisor())
        return Enrol(mUser.Name(), ownerName, kSupervisorNumber).value_or(kSupervisorNumber);

    MNSystemUserTable users;
    const QString supervisor = Failed(users.Transfer(mSystem)) ? QString() : users.Name(kSupervisorIndex);
    Enrol(supervisor, supervisor, kSupervisorNumber);
    const auto number = mUser.Index() == kPublicIndex ? std::optional(kPublicNumber) : std::nullopt;
    return Enrol(mUser.Name(), ownerName, number).value_or(kSupervisorNumber);
}

// `name` is what the member is called among the assignees. Nothing when there is no room for another.
std::optional<UserNumber> MNDatabase::Enrol(const QString& login, const QString& name, std::optional<UserNumber> number)
{
    number = mWhoCat.AddUserName(name.trimmed().isEmpty() ? login : name, number);
    if (number)
        mStore->Execute("INSERT INTO members VALUES(?, ?, false)", *number, login);
    return number;
}

void MNDatabase::LoadMembership()
{
    // Where no rights are kept, a stranger works as the manager.
    const UserNumber stranger = KeepsRights() ? kNonMember : mOptions.manager;
    SqlQuery row = mStore->Query("SELECT number, may_index_text FROM members WHERE login = ?", mUser.Name());
    if (!IsNetworked())
        mUser.SetMembership(mOptions.manager, true);
    else if (mUser.IsSupervisor())
        mUser.SetMembership(kSupervisorNumber, true);
    else if (row.Step())
        mUser.SetMembership(row.Int(0), row.Int(1) != 0);
    else
        mUser.SetMembership(stranger, false);

    static_cast<void>(mWhoCat.LoadLists()); // a failure fails the transaction around it

    Viewer viewer;
    viewer.number = mUser.Number();
    viewer.isUnrestricted = !KeepsRights() || mUser.IsSupervisor();
    const bool mayAdd = mUser.IsMember() || mOptions.nonMembersMayAdd;
    viewer.mayWrite = mayAdd && !mLocklessShare;
    viewer.mayView = mayAdd || mOptions.nonMembersMayView;
    viewer.listedAs = mWhoCat.WithGroups({WhoOfUser(viewer.number)});
    mCatalog->SetViewer(viewer);
}
