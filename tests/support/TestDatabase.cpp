/*
 * Builds a real installation on disk and works on it through the same classes as the program. The
 * constructor installs and opens the system, adds the users, and then creates and opens the
 * database; the helpers for entries use that first session. Most failures are reported as
 * expectations and do not stop the helper.
 */
#include "support/TestDatabase.h"

#include "rvdb/Entry.h"
#include "support/Printers.h"

TestDatabase::TestDatabase(Kind kind, RVDBListener* listener)
{
    const bool networked = kind == Networked;
    EXPECT_OK(MNSystem::Install(mFolder.path()));
    mSystem.SetPath(MNSystem::FileIn(mFolder.path()));
    EXPECT_OK(mSystem.Open());
    if (networked) {
        // The users must exist before NewSession(), which looks its user up in the system's table.
        for (const char* user : {"Ann", "Bob", "Cleo"})
            EXPECT_OK(mSystem.AddUser(user));
    }

    const QString user = networked ? "Ann" : "Public";
    mDatabase = NewSession(mSystem, user, listener);
    EXPECT_OK(mDatabase->Create(user, networked));
    EXPECT_OK(mDatabase->Open());
    if (networked) {
        EXPECT_OK(mDatabase->AddMember("Bob"));
    }
}

TestDatabase::~TestDatabase() = default;

std::unique_ptr<MNDatabase> TestDatabase::Login(const QString& user, RVDBListener* listener)
{
    std::unique_ptr<MNDatabase> session = NewSession(mSystem, user, listener);
    EXPECT_OK(session->Open());
    return session;
}

std::unique_ptr<MNDatabase> TestDatabase::LoginThrough(const QString& bootPath, const QString& user)
{
    // A system object of its own, so that the session's files are reached through the given path
    // and not through that of mSystem.
    MNSystem system(bootPath);
    EXPECT_OK(system.Open());
    std::unique_ptr<MNDatabase> session = NewSession(system, user, nullptr);
    EXPECT_OK(session->Open());
    return session;
}

std::unique_ptr<MNDatabase> TestDatabase::NewSession(const MNSystem& system, const QString& user,
                                                     RVDBListener* listener)
{
    // Read afresh for each session, so it includes users added since the last one.
    MNSystemUserTable users;
    EXPECT_OK(users.Transfer(system));
    const int index = users.Find(user).value();
    // Without a listener the session gets mDeafListener, a member of this object, and so should
    // not outlive it.
    auto session = std::make_unique<MNDatabase>(listener ? *listener : mDeafListener, system, users.Name(index), index);
    EXPECT_OK(session->Init());
    // The session is located but not opened, because the constructor still has to create the
    // database; other callers open it directly.
    session->SetLocation(system.FilesPath(), kName);
    return session;
}

EntryId TestDatabase::Add(EntryType type, const Fill& fill)
{
    MNEntry entry(*mDatabase);
    entry.InitNew(type);
    // Runs between the defaults and the write, so it can override any default. It must not be
    // empty here.
    fill(entry.Record());
    EXPECT_OK(entry.Write());
    return entry.Id();
}

EntryId TestDatabase::AddAddress(const QString& last, const QString& first, const Fill& fill)
{
    return Add(EntryType::Address, [&](EntryRecord& record) {
        record.address.last = last;
        record.address.first = first;
        // Comes last and may change the names just set. The test is needed because calling an
        // empty std::function throws.
        if (fill)
            fill(record);
    });
}

EntryId TestDatabase::AddCall(const QString& party, const Fill& fill)
{
    return Add(EntryType::PhoneCall, [&](EntryRecord& record) {
        record.call.party = party;
        if (fill)
            fill(record);
    });
}

WhoCatId TestDatabase::AddItem(WhoCatKind kind, const QString& name)
{
    const AddItemResult added = mDatabase->WhoCat().AddItem(kind, {.name = name});
    EXPECT_OK(added.status);
    return added.item;
}

EntryRecord TestDatabase::Read(EntryId id)
{
    MNEntry entry(*mDatabase);
    EXPECT_OK(entry.Read(id));
    // A copy, so changing it does not alter the stored entry; Modify() is for that.
    return entry.Record();
}

void TestDatabase::Modify(EntryId id, const Fill& change)
{
    MNEntry entry(*mDatabase);
    // Stops here if the entry cannot be read and locked, so that `change` never works on a record
    // that was not loaded.
    ASSERT_OK(entry.Read(id, ReadParts::All, LockMode::Exclusive));
    change(entry.Record());
    EXPECT_OK(entry.Write());
}
