/*
 * Runs the commands that create, open, copy, rename, delete, rebuild and index databases, and
 * checks which database is open afterwards and which files exist. The script must hold the
 * expected dialogs and messages in advance, since a command works through them before Run returns.
 * Naming and NamingInVain supply the handlers that type a database name, for names accepted and
 * names refused. Launch is used directly where the outcome of starting is itself under test.
 * Several tests vary the case of a name, because databases are found regardless of it.
 */
#include "AppTest.h"
#include "admin/database/DatabaseDialog.h"
#include "res/ids/Databases.h"
#include "res/ids/Shell.h"
#include "res/ids/Storage.h"
#include "rvdb/system/LastPath.h"
#include "ui/progress/Thermometer.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

using namespace open_database;

class DatabaseCommandsTest : public AppTest
{
protected:
    static auto Naming(const QString& name)
    {
        // The name is captured by value, since the handler runs later, when the caller's temporary
        // string is gone.
        return [name](QDialog& dialog) { TypeInto(dialog, Name, name + '\n'); };
    }

    /// For a name that is refused, which leaves the dialog open.
    static auto NamingInVain(const QString& name)
    {
        // A dialog that closed on the bad name would fail the visibility check. The rejection then
        // ends it, so the command finishes without effect.
        return [name](QDialog& dialog) {
            Naming(name)(dialog);
            EXPECT_TRUE(dialog.isVisible());
            dialog.reject();
        };
    }

    bool Exists(const QString& name) const { return MNDatabase::Exists(installation.FilesPath(), name); }

    void SetPassword(const QString& password) const
    {
        // Options are changed on a copy and saved as a whole, so the other settings keep their
        // values. The password is stored in the form that VerifyPassword makes of it.
        DatabaseOptions options = Database().Options();
        options.password = VerifyPassword::For(password);
        EXPECT_OK(Database().SaveOptions(options));
    }
};

TEST_F(DatabaseCommandsTest, TheFirstStartCreatesADatabaseThatTheNextOpensUnasked)
{
    // Without any database the application asks what to do, and choosing Exit makes the launch
    // answer NoDatabase.
    script.ExpectDialog(Dlg::NoDatabase, [](QDialog& dialog) { Click(dialog, no_database::Exit); });
    EXPECT_EQ(Launch({}), Status::NoDatabase);

    script.ExpectDialog(Dlg::NoDatabase, [](QDialog& dialog) { Click(dialog, no_database::New); })
        .ExpectDialog(Dlg::NewDatabase, Naming("friends"));
    EXPECT_OK(Launch({}));
    EXPECT_FALSE(Database().IsNetworked());

    // Nothing is scripted for this launch, so it has to find the database of the previous one
    // without a dialog.
    EXPECT_OK(Launch({}));
    EXPECT_EQ(Database().Name(), "friends");
}

TEST_F(DatabaseCommandsTest, NewOverwritesNothingAndTakesNoPath)
{
    Start();
    CreateDatabase("lone");
    // With its lock file gone, the database must still be recognised by what remains, and in spite
    // of the capitals in LONE.
    QFile::remove(MNDatabase::LockFileOf(installation.FilesPath(), "lone"));
    script.ExpectDialog(Dlg::NewDatabase, NamingInVain("LONE")).ExpectMessage(Str::FileAlreadyExists);
    Run(Cmd::NewDatabase);
    script.ExpectDialog(Dlg::NewDatabase, NamingInVain("a/b")).ExpectMessage(Str::InvalidDatabaseName);
    Run(Cmd::NewDatabase);
    script.ExpectDialog(Dlg::OpenDatabase, NamingInVain("lone")).ExpectMessage(Str::TranslationTargetExists);
    // The dialog is run directly, without a menu command. Its answer is Cancel because
    // NamingInVain rejects it after the refusal.
    EXPECT_EQ(DbOpnDlg::DbOpnDlgExec(DbOperation::TranslateInto), Ctl::Cancel);
    EXPECT_EQ(Database().Name(), kBook);
}

TEST_F(DatabaseCommandsTest, ANewDatabaseKnowsItsFounderByTheNameOfTheSharedOneEvenWhenEmulated)
{
    MakeNetworked();
    Start({"Ann", Opening("SHARED")});
    // Ann's item in the shared database gets a name that differs from her user name, so the check
    // at the end can tell which of the two the new database took.
    ASSERT_OK(Database().WhoCat().ModifyItem(WhoOfUser(Database().User().Number()), {"Annie", {}}));
    DatabaseOptions options = Database().Options();
    options.emulatesNetwork = true;
    ASSERT_OK(Database().SaveOptions(options));

    script.ExpectDialog(Dlg::OpenDatabase, Naming("fresh")); // in its form for a new database of a network
    Run(Cmd::NewDatabase);
    ASSERT_EQ(Database().Name(), "fresh");
    // The manager's user number is looked up in the new database's own list, which must therefore
    // hold Annie and not Ann.
    EXPECT_EQ(Database().WhoCat().NameOf(WhoOfUser(Database().Options().manager)), "Annie");
}

TEST_F(DatabaseCommandsTest, OpenTakesListedNamesOnlyAndWalksFolders)
{
    Start();
    QDir(installation.FilesPath()).mkdir("more");
    EXPECT_OK(Database().CopyTo(installation.FilesPath() + "more", "Other"));
    script
        .ExpectDialog(Dlg::OpenDatabase,
                      [](QDialog& dialog) {
                          // The current name is selected at first, so typing replaces it. The
                          // period is refused with a message, and after abc.d the selection covers
                          // the period and the letter before it.
                          auto& name = ControlOf<QLineEdit>(dialog, Name);
                          EXPECT_EQ(name.selectedText(), kBook);
                          TypeText("abc.d");
                          EXPECT_EQ(name.selectedText(), "c.");
                          // Other lies in the subfolder, so here its name is refused and the field
                          // is emptied.
                          TypeInto(dialog, Name, "other\n");
                          EXPECT_EQ(name.text(), "");

                          // Return on the folder row enters that folder, where the same name is
                          // accepted. The path checked at the end has the stored spelling Other,
                          // not the capitals typed.
                          ControlOf<QListWidget>(dialog, Folders).setCurrentRow(1);
                          ControlOf(dialog, Folders).setFocus();
                          PressKey(Qt::Key_Return);
                          TypeInto(dialog, Name, "OTHER\n");
                      })
        .ExpectMessage(Str::NoExtensionWanted)
        .ExpectMessage(Str::InvalidDatabaseName);
    Run(Cmd::OpenDatabase);
    EXPECT_EQ(Database().Path() + Database().Name(), installation.FilesPath() + "more/Other");
}

TEST_F(DatabaseCommandsTest, AFolderInPlaceOfADatabaseFileIsListedAndSaidToBeUnusable)
{
    Start();
    // The folder bears the extension of a database file, so the list shows it, while opening it
    // fails with a file error and BOOK stays open.
    ASSERT_TRUE(QDir(installation.FilesPath()).mkdir("Odd.gvl"));
    script
        .ExpectDialog(Dlg::OpenDatabase,
                      [](QDialog& dialog) {
                          EXPECT_EQ(ControlOf<QListWidget>(dialog, Databases).findItems("Odd", Qt::MatchExactly).size(),
                                    1);
                          NamingInVain("Odd")(dialog);
                      })
        .ExpectMessage("Opening database " + installation.FilesPath() + "Odd\n" + StatusText(Status::FileError));
    Run(Cmd::OpenDatabase);
    EXPECT_EQ(Database().Name(), kBook);
}

TEST_F(DatabaseCommandsTest, OpenStartsAtTheLastDatabaseOrElseInTheFilesFolder)
{
    Start();
    const QString more = installation.FilesPath() + "more/";
    QDir(installation.FilesPath()).mkdir("more");
    EXPECT_OK(Database().CopyTo(more, "Other"));
    Start({"-x" + more + "Other"});
    // Opens the dialog, compares the folder it starts in and cancels, so the open database is the
    // same for the next call.
    const auto startsIn = [this](const QString& folder) {
        script.ExpectDialog(Dlg::OpenDatabase, [folder](QDialog& dialog) {
            EXPECT_EQ(ControlOf<QLabel>(dialog, CurrentFolder).toolTip(), folder);
            dialog.reject();
        });
        Run(Cmd::OpenDatabase);
    };

    // The list is read under a lock, changed in memory and written back; without the write the
    // dialog would not see the change.
    MNLastPath lastPath(Database().User());
    ASSERT_OK(lastPath.Transfer(TransferMode::ReadLocked));
    // Remembers a database in another folder than the open one, so the two possible starting
    // points can be told apart.
    lastPath.Remember(installation.FilesPath(), kBook);
    ASSERT_OK(lastPath.Transfer(TransferMode::Write));
    startsIn(installation.FilesPath());

    // Not at the open database, which lies elsewhere.
    ASSERT_OK(lastPath.Transfer(TransferMode::ReadLocked));
    // The loop runs over a copy, because Forget takes entries out of the remembered list
    // meanwhile.
    for (const RememberedDatabase& database : std::vector(lastPath.Databases()))
        lastPath.Forget(database.path, database.name);
    ASSERT_OK(lastPath.Transfer(TransferMode::Write));
    startsIn(installation.FilesPath());
    EXPECT_EQ(Database().Path(), more);
}

TEST_F(DatabaseCommandsTest, RenameRemovesTheOldFilesOnlyOnceTheNewOnesAreOpen)
{
    Start();
    const EntryId ada = AddAddress("Quill");
    {
        // A second database object keeps BOOK open, so the rename must fail, leave no files called
        // pals and go on using BOOK. The block ends before the next attempt, which closes this
        // object and lets the rename succeed.
        RVDBListener deaf;
        MNDatabase other(deaf, installation, "Public", kPublicIndex);
        other.SetLocation(installation.FilesPath(), kBook);
        EXPECT_OK(other.Open());
        script.ExpectDialog(Dlg::OpenDatabase, NamingInVain("pals")).ExpectMessage(Str::DatabaseInUse);
        Run(Cmd::RenameDatabase);
        EXPECT_FALSE(Exists("pals"));
        EXPECT_EQ(Database().Name(), kBook);
    }

    script.ExpectDialog(Dlg::OpenDatabase, Naming("pals"));
    Run(Cmd::RenameDatabase);
    EXPECT_FALSE(Exists(kBook));
    EXPECT_EQ(Read(ada).address.last, "Quill");

    // The new name differs in case alone, so old and new files match when case is ignored.
    // Removing the old ones must not take the renamed database along; the check after the copy
    // finds it still there.
    script.ExpectDialog(Dlg::OpenDatabase, Naming("PALS"));
    Run(Cmd::RenameDatabase);
    script.ExpectDialog(Dlg::OpenDatabase, Naming("copy"));
    Run(Cmd::CopyDatabase);
    EXPECT_TRUE(Exists("pals"));
    // Copying moves the application on to the copy, while the source keeps its files.
    EXPECT_EQ(Database().Name(), "copy");
}

TEST_F(DatabaseCommandsTest, ThePasswordIgnoresCaseAndAllowsThreeTries)
{
    Start();
    SetPassword("secret");
    const auto typing = [](const QStringList& tries) {
        return [tries](QDialog& dialog) {
            for (const QString& text : tries)
                TypeInto(dialog, database_password::Entry, text + '\n');
        };
    };
    // The dialog closes by itself after the third wrong password, and the application goes on to
    // ask for another database. Rejecting that question ends the launch with NoDatabase.
    script.ExpectDialog(Dlg::DatabasePassword, typing({"a", "b", "c"}));
    for (int i = 0; i < 3; ++i)
        script.ExpectMessage(Str::InvalidPassword);
    script.ExpectDialog(Dlg::NoDatabase, &QDialog::reject);
    EXPECT_EQ(Launch({Opening(kBook)}), Status::NoDatabase);

    script.ExpectDialog(Dlg::DatabasePassword, typing({"SECRET"}));
    EXPECT_OK(Launch({Opening(kBook)}));
}

TEST_F(DatabaseCommandsTest, DeletingTheOnlyDatabaseAndLeavingClosesTheMainWindow)
{
    Start();
    // Once the database is gone, the application asks for another. Rejecting that closes the
    // window, but the application object remains, so the frame can still be examined.
    script.ExpectMessage(Str::DeleteDatabaseQuestion, Answer::Yes).ExpectDialog(Dlg::NoDatabase, &QDialog::reject);
    Run(Cmd::DeleteDatabase);
    EXPECT_FALSE(Exists(kBook));
    EXPECT_FALSE(Frame().isVisible());
}

TEST_F(DatabaseCommandsTest, RebuildOpensTheRebuiltDatabaseOrElseThePreviousOne)
{
    CreateDatabase("OTHER");
    Start();
    // Cancelling after a database was chosen must bring back the one that was open before.
    script.ExpectDialog(Dlg::OpenDatabase, Naming("other")).ExpectDialog(Dlg::RebuildDatabase, &QDialog::reject);
    Run(Cmd::RebuildDatabase);
    EXPECT_EQ(Database().OpenName(), kBook);

    script.ExpectDialog(Dlg::OpenDatabase, Naming("other"))
        .ExpectDialog(Dlg::RebuildDatabase,
                      [](QDialog& dialog) {
                          // The first three names are refused in turn: none given, the name of the
                          // database being rebuilt, and one that exists as BOOK. The fourth is
                          // free and starts the rebuild.
                          for (const QString name : {"", "Other", "book", "bak"})
                              TypeInto(dialog, rebuild_database::BackupName, name + '\n');
                      })
        .ExpectMessage(Str::BackupNameNeeded)
        .ExpectMessage(Str::BackupNameIsSame)
        .ExpectMessage(Str::FileAlreadyExists)
        .ExpectMessage(Str::DatabaseRebuilt);
    Run(Cmd::RebuildDatabase);
    EXPECT_EQ(Database().OpenName(), "OTHER");
    EXPECT_TRUE(Exists("bak"));
}

TEST_F(DatabaseCommandsTest, EscapeStopsARunningRebuildAndLeavesTheDialogReadyForAnother)
{
    using namespace rebuild_database;
    Start();
    AddAddress("Quill");
    script.ExpectDialog(Dlg::OpenDatabase, Naming(kBook)).ExpectDialog(Dlg::RebuildDatabase, [](QDialog& dialog) {
        const auto& bar = static_cast<MNThermometerControl&>(ControlOf(dialog, Progress));
        EXPECT_EQ(bar.text(), "0%") << "an idle rebuild shows an empty bar of a hundred";
        TypeInto(dialog, BackupName, "bak");
        // Seen at the rebuilder's first progress report.
        QCoreApplication::postEvent(&dialog, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        // Return starts the rebuild, and the call comes back once the queued Escape has stopped
        // it. The checks below therefore see the dialog after the stop, with its controls usable
        // again.
        PressKey(Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(ControlOf(dialog, BackupName).isEnabled());
        EXPECT_TRUE(ControlOf(dialog, Ctl::Ok).isVisible());
        EXPECT_EQ(bar.text(), "") << "a stopped rebuild leaves a bar with no range";
        dialog.reject();
    });
    Run(Cmd::RebuildDatabase);
    // A stopped rebuild leaves no backup behind, and the original is open again with its entry
    // intact.
    EXPECT_FALSE(Exists("bak"));
    EXPECT_EQ(Database().OpenName(), kBook);
    EXPECT_EQ(Read(1).address.last, "Quill");
}

TEST_F(DatabaseCommandsTest, TheSpeedupIsOfferedOnlyWhileThereIsTextToIndex)
{
    Start();
    AddAddress("Quill");
    // The first run indexes the entry's text. Nothing is left for the second, which shows a notice
    // and hides OK, so that dialog has to be cancelled.
    script.ExpectDialog(Dlg::TextIndex, [](QDialog& dialog) { Click(dialog, Ctl::Ok); });
    Run(Cmd::SpeedupTextSearch);
    script.ExpectDialog(Dlg::TextIndex, [](QDialog& dialog) {
        EXPECT_EQ(ControlOf(dialog, text_index::Notice).property("text").toString(), "Database is completely indexed.");
        EXPECT_FALSE(ControlOf(dialog, Ctl::Ok).isVisible());
        Click(dialog, Ctl::Cancel);
    });
    Run(Cmd::SpeedupTextSearch);
}

} // namespace
