/*
 * Builds the installation that a test runs on, then drives the application through its menus, its
 * selection and its entry objects. The constructor installs, opens and creates the database before
 * the application exists; Launch makes the application, and Start adds the start screen. Run, Add,
 * Read and Select go through that application, so they need a launch first.
 */
#include "AppTest.h"

#include "app/frame/UserSettings.h"
#include "platform/BootPath.h"
#include "res/ids/Shell.h"
#include "rvdb/Entry.h"

AppTest::AppTest() : installation(OwnBootPath())
{
    EXPECT_OK(MNSystem::Install(OwnBootPath()));
    EXPECT_OK(installation.Open());
    CreateDatabase(kBook);
}

void AppTest::MakeNetworked()
{
    EXPECT_OK(installation.MakeNetworked());
    EXPECT_OK(installation.AddUser("Ann"));
    EXPECT_OK(installation.AddUser("Bob"));
    CreateDatabase("SHARED", "Ann", true);
}

// The user must already be in the installation's table, so MakeNetworked adds Ann before it
// creates SHARED. The database object is local and is gone on return.
void AppTest::CreateDatabase(const QString& name, const QString& user, bool networked)
{
    MNSystemUserTable users;
    EXPECT_OK(users.Transfer(installation));
    RVDBListener deaf;
    MNDatabase database(deaf, installation, user, users.Find(user).value());
    EXPECT_OK(database.Init());
    database.SetLocation(installation.FilesPath(), name);
    EXPECT_OK(database.Create(user, networked));
}

Status AppTest::Launch(const QStringList& arguments)
{
    // Assignment alone would construct the new application while the old one still existed.
    app.reset();
    app = std::make_unique<MNApp>(ParseCommandLine(arguments));
    Prepare(Frame());
    return app->InitInstance();
}

void AppTest::Start(const QStringList& arguments)
{
    ASSERT_EQ(Launch(arguments.isEmpty() ? QStringList{Opening(kBook)} : arguments), Status::Ok);
    // The About box is scripted only while no startup view is stored, and before the start screen
    // can show it.
    if (OpenUserSettings(kStartupSection)->ReadList("View").value_or(QStringList()).isEmpty())
        script.ExpectDialog(Dlg::About, &QDialog::reject);
    app->ShowStartScreen();
    Activate(Frame());
}

void AppTest::Run(CmdId command)
{
    EXPECT_TRUE(IsEnabled(command)) << "Command " << ToInt(command) << " is greyed";
    app->Menus().Action(command).trigger();
    Settle();
}

EntryId AppTest::Add(EntryType type, const Fill& fill)
{
    MNEntry entry(Database());
    entry.InitNew(type);
    // Values set here are still in time for the write below.
    if (fill)
        fill(entry.Record());
    EXPECT_OK(entry.Write());
    app->Frame().Refresh();
    return entry.Id();
}

EntryId AppTest::AddAddress(const QString& last, const Fill& fill)
{
    return Add(EntryType::Address, [&](EntryRecord& record) {
        record.address.last = last;
        if (fill)
            fill(record);
    });
}

EntryRecord AppTest::Read(EntryId id) const
{
    MNEntry entry(Database());
    EXPECT_OK(entry.Read(id));
    return entry.Record();
}

void AppTest::Select(const MNEntrySet& ids)
{
    app->Selection().ClearSelection();
    for (const EntryId id : ids)
        app->Selection().AddEntries({id}, Read(id).type);
}
