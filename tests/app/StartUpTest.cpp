/*
 * Checks the way from the command line to an open main window: which user and database a start
 * picks, how it gives way to an instance that already runs for the same folder, and what it tells
 * the user when a database or the system file cannot be used. The tests of StartUpTest first bring
 * the installation on disk into some state, by cutting, locking or removing files or by writing
 * the list of remembered databases, and then launch the program. What a launch is to show is
 * handed to the script beforehand, because the dialogs come up inside that call. Afterwards the
 * returned status, the open database and the status bar are compared. The command line, the single
 * instance and the logo animation are tested without that fixture.
 */
#include "AppTest.h"
#include "app/start/SingleInstance.h"
#include "platform/BootPath.h"
#include "platform/WinIni.h"
#include "res/Strings.h"
#include "res/ids/Databases.h"
#include "res/ids/Shell.h"
#include "rvdb/RecordLock.h"
#include "rvdb/system/InitFile.h"
#include "rvdb/system/LastPath.h"
#include "rvos/File.h"
#include "ui/splash/LogoAnimation.h"
#include "ui/splash/Splash.h"

#include <QDir>
#include <QSysInfo>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <future>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

// The helpers change files behind the program's back, so they belong before the launch that is to
// find the result.
class StartUpTest : public AppTest
{
protected:
    /// Leaves the first half of a database's file, as a copy that was cut short does.
    void CutInHalf(const QString& name)
    {
        const QString file = MNDatabase::DataFile(installation.FilesPath(), name);
        QByteArray bytes;
        EXPECT_OK(RvosReadFile(file, bytes));
        // Integer division: 8193 bytes would leave the first 4096. The start of the file is kept,
        // so it still begins as a database does and the damage only shows further in.
        EXPECT_OK(RvosReplaceFile(file, bytes.first(bytes.size() / 2)));
    }

    /// Marks a database as written by another version of the program.
    void SetUserVersion(const QString& name, int version)
    {
        const QString file = MNDatabase::DataFile(installation.FilesPath(), name);
        sqlite3* connection = nullptr;
        // The file must exist already: sqlite3_open creates a missing one, and the version would
        // then be set on an empty database.
        ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &connection), SQLITE_OK);
        const std::string pragma = "PRAGMA user_version = " + std::to_string(version);
        EXPECT_EQ(sqlite3_exec(connection, pragma.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(connection);
    }

    /// What the start-up says of a database that it passed over as damaged.
    QString Damage(const QString& name) const
    {
        // The parts are joined by line breaks with none at the end, so that a test can string
        // several reports together with a blank line between them.
        return "Opening database " + installation.FilesPath() + name + '\n' + StatusText(Status::Damaged) + '\n' +
               LoadString(Str::RebuildMayRepair);
    }

    /// The user's remembered databases, the last one named first.
    void Remember(std::initializer_list<const char*> names)
    {
        MNLastPath lastPath(MNUserRecord(installation, "Public", kPublicIndex));
        for (const char* name : names)
            lastPath.Remember(installation.FilesPath(), name);
        // The list reaches the start-up only through the installation's files, so it must be
        // written before this object goes.
        EXPECT_OK(lastPath.Transfer(TransferMode::Write));
    }
};

TEST(CommandLineTest, ReadsTheUserAndTheSwitches)
{
    // Switches start with a slash or a hyphen and may stand between the plain words. The first
    // plain word is the user, cut to eight characters, so Bartholomew becomes Bartholo; the second
    // is not taken for the user. The path loses its extension and is split after the last slash,
    // into /data/ and MYBOOK.
    const CommandLine line = ParseCommandLine({"/q", "Bartholomew", "other", "-X/data/MYBOOK.XYZ", "/dbnmh:1"});
    EXPECT_EQ(line.userName, "Bartholo");
    EXPECT_FALSE(line.isDefaultUser);
    EXPECT_EQ(line.startDatabase, (DatabaseLocation{"/data/", "MYBOOK"}));
    EXPECT_TRUE(line.quitAfterStartup);

    // The switch for quitting counts in lower case only, so /Dbnmh:1 leaves the flag unset. -x
    // comes without a path and names no database, and without a plain word the user is Public,
    // marked as a default.
    const CommandLine bare = ParseCommandLine({"/Dbnmh:1", "-x"});
    EXPECT_EQ(bare.userName, "Public");
    EXPECT_TRUE(bare.isDefaultUser);
    EXPECT_FALSE(bare.startDatabase);
    EXPECT_FALSE(bare.quitAfterStartup);
}

/// Starts beside the test, which answers meanwhile as a running program does.
SingleInstance::Outcome StartBeside(const QString& folder)
{
    // The claim runs on a thread of its own because it waits for the first instance to answer, and
    // that one lives on the calling thread.
    std::future<SingleInstance::Outcome> start =
        std::async(std::launch::async, [&] { return SingleInstance(folder).Claim(); });
    // qWaitFor handles events between its looks at the future. Blocking here instead would keep
    // the first instance from answering.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return start.wait_for(std::chrono::seconds::zero()) == std::future_status::ready; }));
    // Even after a timeout above, this waits for the claim to end, so the thread never outlives
    // the folder that it captured by reference.
    return start.get();
}

TEST(SingleInstanceTest, ASecondStartWakesTheFirstOfTheSameFolder)
{
    const QTemporaryDir folder;
    int wakes = 0;
    {
        SingleInstance first(folder.filePath("one"));
        ASSERT_EQ(first.Claim(), SingleInstance::Outcome::First);
        first.OnAnotherStart([&] { ++wakes; });
        // Another folder is another program as far as the claim goes, so this start is a first one
        // too and does not add to wakes.
        EXPECT_EQ(SingleInstance(folder.filePath("two")).Claim(), SingleInstance::Outcome::First);
        EXPECT_EQ(StartBeside(folder.filePath("one")), SingleInstance::Outcome::WokeTheFirst);
        EXPECT_EQ(wakes, 1);

        // One that is busy, as this test is now, is not taken for gone.
        EXPECT_EQ(SingleInstance(folder.filePath("one"), std::chrono::milliseconds(200)).Claim(),
                  SingleInstance::Outcome::FirstIsSilent);
    }
    // The first instance ended with the block above and must have given its folder back.
    EXPECT_EQ(SingleInstance(folder.filePath("one")).Claim(), SingleInstance::Outcome::First);
}

TEST(SingleInstanceTest, WhatAStartThatEndedLeftBlocksNoOne)
{
    const auto killedOnceItHeldTheFolder = [](const QString& folder) {
        const pid_t child = fork();
        if (child == 0) {
            SingleInstance held(folder);
            static_cast<void>(held.Claim());
            // SIGKILL cannot be caught, so no destructor tidies up what the claim made. It also
            // keeps the child from running on through the rest of the test as a second copy.
            raise(SIGKILL);
        }
        int status = 0;
        // Besides waiting, this clears the child from the process table. Until then its id would
        // still pass for that of an existing process.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
    };
    const auto write = [](const QString& file, const QByteArray& bytes) { EXPECT_OK(RvosReplaceFile(file, bytes)); };
    const std::pair<const char*, std::function<void(const QString& folder)>> leftovers[] = {
        {"an empty lock, as a kill between making and writing it leaves",
         [&](const QString& folder) { write(folder + "/instance.lock", {}); }},
        {"the lock of a program that has ended, beside an empty one of its removal",
         [&](const QString& folder) {
             // A lock names a process id, a program and a host, one to a line. The host has to be
             // this machine, since only here can it be found out that no process has that id.
             write(folder + "/instance.lock", "2147483647\nrvab\n" + QSysInfo::machineHostName().toUtf8() + '\n');
             write(folder + "/instance.lock.rmlock", {});
         }},
        {"a program killed while it ran", killedOnceItHeldTheFolder},
    };
    for (const auto& [leftover, leave] : leftovers) {
        const QTemporaryDir folder;
        leave(folder.path());
        SingleInstance next(folder.path());
        EXPECT_EQ(next.Claim(), SingleInstance::Outcome::First) << leftover;
        // Claiming the folder is not enough: the new first instance must also be reachable, so a
        // further start has to wake it.
        EXPECT_EQ(StartBeside(folder.path()), SingleInstance::Outcome::WokeTheFirst) << leftover;
    }
}

TEST(LogoAnimationTest, RunsAtOnceThenRestsOrFinishes)
{
    LogoAnimation repeating(true);
    std::vector<int> starts;
    int frames = 0;
    for (int tick = 1; tick <= 300; ++tick) {
        const std::optional<BmpId> frame = repeating.Step();
        frames += frame.has_value();
        // An optional without a value is unequal to a frame, so ticks on which the picture stays
        // as it is are passed over.
        if (frame == Bmp::FirstLogoFrame)
            starts.push_back(tick);
        EXPECT_FALSE(repeating.IsFinished());
    }
    // The second round starts 176 ticks after the first. A third at the same distance would come
    // at tick 354, beyond the 300 looked at.
    EXPECT_THAT(starts, testing::ElementsAre(2, 178));
    // Both rounds are complete by tick 300, which makes 25 frames each. A round takes 32 ticks, as
    // the second half of the test shows, and the rest of the 176 is pause.
    EXPECT_EQ(frames, 50);

    LogoAnimation once(false);
    int ticks = 0;
    for (; !once.IsFinished(); ++ticks)
        once.Step();
    EXPECT_EQ(ticks, 32);
}

TEST_F(StartUpTest, TheStartScreenClosesItselfAndLeavesTheMainWindow)
{
    // The name is given in lower case, and the status bar is to show it as Book.
    ASSERT_EQ(Launch({Opening("book")}), Status::Ok);
    // The start screen is the About dialog. No action is given for it, as it has to go away by
    // itself.
    script.ExpectDialog(Dlg::About);
    app->ShowStartScreen();

    EXPECT_EQ(MNSplash::Current(), nullptr);
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(StatusField(MNStatusBar::Database), "Book");
    EXPECT_EQ(StatusField(MNStatusBar::User), "");
}

TEST_F(StartUpTest, AStartWhoseSavedViewsCannotBeRestoredOpensTheAddressList)
{
    constexpr qint64 kMinimized = 0x20000000;
    for (const qint64 style : {qint64{0}, kMinimized}) {
        SCOPED_TRACE(style == kMinimized ? "minimised, without the start screen" : "with the start screen");
        {
            MNUserInitFile settings(installation.GetUserSettingsPath(), "Public");
            settings.CreateSection("Startup");
            settings.WriteInt("Style", style);
            // Neither view can be made: View 1 has no section of its own, and the section of View
            // 2 holds an unknown type. The start must then fall back on one address list and not
            // end up without a view.
            settings.WriteList("View", {"View 1", "View 2"});
            settings.CreateSection("View 2");
            settings.WriteInt("Type", 7); // of no view that this program has
            ASSERT_OK(settings.Flush());
        }
        ASSERT_EQ(Launch({Opening(kBook)}), Status::Ok);
        ASSERT_EQ(Frame().isMinimized(), style == kMinimized);
        if (style != kMinimized)
            script.ExpectDialog(Dlg::About);
        // Called in both rounds, because the views are opened even when no start screen is shown.
        app->ShowStartScreen();
        ASSERT_EQ(app->Views().OpenViews().size(), 1U);
        EXPECT_EQ(app->Views().OpenViews().front()->GetType(), ViewType::AddressList);
    }
}

TEST_F(StartUpTest, CreditsCloseTheAboutBoxToo)
{
    Start();
    // The second expectation is met inside the first: the click on Credits opens the credits on
    // top of the About box, and leaving them must close both.
    script.ExpectDialog(Dlg::About, [](QDialog& box) { Click(box, about_box::Credits); })
        .ExpectDialog(Dlg::Credits, [](QDialog& box) { Click(box, Ctl::Cancel); });
    Run(Cmd::About);
    EXPECT_EQ(MNSplash::Current(), nullptr);
}

TEST_F(StartUpTest, NamesInOneMessageTheDatabasesPassedOverWhenARememberedOneOpens)
{
    CreateDatabase("DAMAGED");
    // 5000 bytes of x do not even begin like a database, unlike a file that was cut.
    EXPECT_OK(RvosReplaceFile(MNDatabase::DataFile(installation.FilesPath(), "DAMAGED"), QByteArray(5000, 'x')));
    CreateDatabase("NEWER");
    SetUserVersion("NEWER", 2);
    // A folder with the name of a data file exists but cannot be read as one, so it is reported as
    // a file error and not passed over as missing.
    ASSERT_TRUE(QDir(installation.FilesPath()).mkdir("FOLDER.GVL"));
    // Tried from the last to the first: DAMAGED, GONE, NEWER, FOLDER and finally the book, which
    // opens. The message keeps this order and leaves out GONE.
    Remember({kBook, "FOLDER", "NEWER", "GONE", "DAMAGED"});

    // The missing ones, asked for or remembered, are passed over without a word.
    const QString opening = "\n\nOpening database " + installation.FilesPath();
    script.ExpectMessage(Damage("DAMAGED") + opening + "NEWER\n" + StatusText(Status::NewerVersion) + opening +
                         "FOLDER\n" + StatusText(Status::FileError));
    EXPECT_OK(Launch({Opening("MISSING")}));
    EXPECT_EQ(Database().Name(), kBook);
}

TEST_F(StartUpTest, NamesTheDamagedDatabasesBeforeAskingForAnother)
{
    CreateDatabase("CUT");
    CutInHalf("CUT");
    const QString book = MNDatabase::DataFile(installation.FilesPath(), kBook);
    QByteArray bytes;
    EXPECT_OK(RvosReadFile(book, bytes));
    // The new name is as long as the old one, so nothing in the file moves and only the name is
    // wrong. replace() changes bytes itself, which makes bytes the altered content that the end of
    // the test compares with.
    EXPECT_OK(RvosReplaceFile(book, bytes.replace("phone1_description", "phone1_descriptioX")));
    Remember({kBook, "GONE", "CUT"});

    // CUT was remembered last and is therefore tried and named first.
    const QString both = Damage("CUT") + "\n\n" + Damage(kBook);
    script.ExpectMessage(both).ExpectDialog(Dlg::NoDatabase, [](QDialog& dialog) { Click(dialog, no_database::Exit); });
    testing::internal::CaptureStderr();
    EXPECT_EQ(Launch({}), Status::NoDatabase);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(both.toStdString()));

    QByteArray after;
    EXPECT_OK(RvosReadFile(book, after));
    // Finding a database damaged must not change its file. The comparison stands inside
    // EXPECT_TRUE so that a failure does not print both files in full.
    EXPECT_TRUE(after == bytes);
}

TEST_F(StartUpTest, NamesADatabaseThatIsThereButCannotBeUsed)
{
    CreateDatabase("BUSY");
    const std::shared_ptr<LockFile> locks = LockFile::Open(MNDatabase::LockFileOf(installation.FilesPath(), "BUSY"));
    // Held until the test ends, so that both attempts at the database meet the exclusive lock.
    const RecordLock rebuilding = locks->Acquire(LockId::InUse, LockMode::Exclusive);
    ASSERT_TRUE(rebuilding);
    Remember({"GONE", "BUSY"});

    // Asked for by name, and tried again as a remembered one: named once.
    script.ExpectMessage("Opening database " + installation.FilesPath() + "BUSY\n" + StatusText(Status::InUse))
        .ExpectDialog(Dlg::NoDatabase, [](QDialog& dialog) { Click(dialog, no_database::Exit); });
    EXPECT_EQ(Launch({Opening("BUSY")}), Status::NoDatabase);
}

TEST_F(StartUpTest, SaysWhyTheDatabaseAskedForIsNotTheOneThatOpens)
{
    CreateDatabase("CUT");
    CutInHalf("CUT");
    Remember({kBook});

    // Here the advice to rebuild is absent, unlike in Damage(): another database opens, and the
    // message only explains why it is not CUT.
    script.ExpectMessage("Opening database " + installation.FilesPath() + "CUT\n" + StatusText(Status::Damaged));
    EXPECT_OK(Launch({Opening("CUT")}));
    EXPECT_EQ(Database().Name(), kBook);
}

TEST_F(StartUpTest, RefusesUnknownUsersAndNamesNoFileAfterThem)
{
    // The second name would lead out of the settings folder if it were made part of a path.
    for (const char* name : {"nobody", "../../x"}) {
        script.ExpectMessage(Str::IllegalUserName);
        EXPECT_EQ(Launch({name, Opening(kBook)}), Status::Reported);
        EXPECT_EQ(app->Database(), nullptr);
    }
    // Changing the buttons after a refusal must not leave a settings file for the refused name,
    // neither here nor in the folder above.
    app->Frame().SetButtonStates({});
    EXPECT_THAT(QDir(OwnBootPath() + "..").entryList(QDir::Files), testing::IsEmpty());
}

TEST_F(StartUpTest, ANetworkedInstallationWantsAName)
{
    MakeNetworked();
    script.ExpectMessage(Str::IllegalUserName);
    // Without a name the command line falls back on Public with isDefaultUser set, and that is
    // refused. The next launch gives the same name outright and is accepted.
    EXPECT_EQ(Launch({Opening("SHARED")}), Status::Reported);
    EXPECT_OK(Launch({"Public", Opening("SHARED")}));
    EXPECT_OK(Launch({"ann", Opening("SHARED")}));
    EXPECT_EQ(StatusField(MNStatusBar::User), "Ann");
}

TEST_F(StartUpTest, SaysSoWhenTheSystemFileIsGone)
{
    // Beside the users' own files, which a new system file would not know.
    EXPECT_OK(RvosReplaceFile(installation.GetUserSettingsPath() + "public.ini", "[Startup]\n"));
    QFile::remove(installation.Path());
    script.ExpectMessage(Str::NoSystemFile);
    EXPECT_EQ(Launch({Opening(kBook)}), Status::Reported);

    // A shared installation is never made anew, not even in an empty folder: its server may just be away.
    const QTemporaryDir unmounted;
    ASSERT_TRUE(QDir(unmounted.path()).mkdir("User"));
    // Naming the folder in this entry makes the installation a shared one. An own installation
    // with the same empty folder would be completed, as the next test shows.
    EXPECT_OK(WinIni::WriteString(u"Ravelin AddressBook", u"Path", unmounted.path()));
    script.ExpectMessage(Str::NoSystemFile);
    EXPECT_EQ(Launch({Opening(kBook)}), Status::Reported);
    EXPECT_THAT(QDir(unmounted.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                testing::ElementsAre("User"));
}

TEST_F(StartUpTest, AnOwnInstallationThatAFirstStartLeftEmptyIsMadeWhole)
{
    const QString users = installation.GetUserSettingsPath();
    // The folder itself is made again after its content is gone, which is the state of a first
    // start that got no further than creating it.
    ASSERT_TRUE(QDir(users).removeRecursively() && QDir().mkpath(users));
    EXPECT_OK(Launch({Opening(kBook)}));
    EXPECT_OK(installation.Open());
    EXPECT_TRUE(installation.IsSingleUser());
}

TEST_F(StartUpTest, QuittingAfterStartUpSavesNoSettings)
{
    // Run returns by itself because the switch asks to quit once the start-up is through.
    EXPECT_EQ(MNApp(ParseCommandLine({Opening(kBook), "/dbnmh:1"})).Run(), 0);
    // Startup is the section that holds the window style and the list of views, so its absence
    // shows that nothing was saved on the way out.
    EXPECT_FALSE(MNUserInitFile(installation.GetUserSettingsPath(), "Public").HasSection("Startup"));
}

TEST_F(StartUpTest, MenusFollowTheUsersRightsFromOneDatabaseToTheNext)
{
    MakeNetworked();
    CreateDatabase("OWN", "Bob", true);
    Start({"Bob", Opening("SHARED")});
    EXPECT_EQ(StatusField(MNStatusBar::User), "Bob");
    const auto guarded = {Cmd::AddAddress, Cmd::Import, Cmd::DeleteDatabase, Cmd::DatabaseSetup,
                          Cmd::SpeedupTextSearch};
    for (const CmdId command : guarded) {
        // An empty handler is bound so that the user's rights decide whether the command is
        // enabled, and not the lack of something to carry it out.
        Frame().Menus().Bind(command, [] {});
        EXPECT_FALSE(IsEnabled(command)) << ToInt(command);
    }

    EXPECT_OK(app->SwitchDb(installation.FilesPath(), "OWN", nullptr));
    // The handlers bound above still stand. Only the database has changed, to one that was created
    // for Bob.
    for (const CmdId command : guarded)
        EXPECT_TRUE(IsEnabled(command)) << ToInt(command);
    EXPECT_FALSE(IsEnabled(Cmd::RebuildDatabase));
}

TEST_F(StartUpTest, SwitchingDropsTheSelectionAndReportsAFailure)
{
    CreateDatabase("OTHER");
    Start();
    Select({AddAddress("Quill")});
    EXPECT_OK(app->SwitchDb(installation.FilesPath(), "OTHER", nullptr));
    // Entry ids count within one database. Kept across the switch, they would point at unrelated
    // entries of the other one.
    EXPECT_EQ(app->Selection().Count(), 0);
    EXPECT_FALSE(IsEnabled(Cmd::Copy));
    EXPECT_EQ(StatusField(MNStatusBar::Database), "Other");
    EXPECT_EQ(StatusField(MNStatusBar::User), ""); // named only on a shared database

    // A start passes over a missing database in silence, but here it was asked for and has to be
    // named.
    script.ExpectMessage("Opening database " + installation.FilesPath() + "GONE");
    EXPECT_NE(app->SwitchDb(installation.FilesPath(), "GONE", nullptr), Status::Ok);
    // The former database is closed by then and is not opened again after the failure, so the
    // program is left without one.
    EXPECT_EQ(Database().Name(), "");
    // The timer goes on without an open database and has to cope with that.
    app->Timer().Tick();
}

} // namespace
