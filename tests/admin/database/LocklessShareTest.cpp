/*
 * Checks that commands which write to a database are refused when a folder they need lies on a
 * share whose locks stay local, and that the same commands work in ordinary folders. A table gives
 * for each command how to run it, what the refusal names and what success looks like. Each row
 * runs twice, first through the share and then without it. The helpers queue the expected dialogs
 * and messages on a ModalScript before they start the command, and fingerprints of the folders
 * show whether a refused command changed a file.
 */
#include "admin/database/DatabaseDialog.h"
#include "admin/translate/TranslateDialog.h"
#include "res/Strings.h"
#include "res/ids/Databases.h"
#include "res/ids/Storage.h"
#include "res/ids/Translation.h"
#include "rvos/File.h"
#include "support/FolderFingerprints.h"
#include "support/Input.h"
#include "support/LocklessMount.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "support/RecordingWorkspace.h"
#include "support/TestDatabase.h"
#include "translate/OlderFiles.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using namespace open_database;

/// Where the command finds the open database, and where it puts what it makes.
struct Where
{
    // Both folders end in a separator, since database names are appended to them directly.
    QString database;
    QString target;
};

/// Walks the dialog's folder list to `folder`, as the user would, one folder at a time.
void GoTo(QDialog& dialog, const QString& folder)
{
    auto& folders = ControlOf<QListWidget>(dialog, Folders);
    // The limit turns a dialog that does not move into a failure instead of an endless loop.
    for (int step = 0; step < 64; ++step) {
        const QString current = ControlOf<QLabel>(dialog, CurrentFolder).toolTip();
        if (current == folder)
            return;
        // From "/tmp/" to "/tmp/a/b/" the rest is "a/b/" and the next step "a"; from "/tmp/c/",
        // which is no prefix of the target, it is "..". The current path must end in a slash, or
        // the rest would begin with one and its first section would be empty.
        const QString next = folder.startsWith(current) ? folder.mid(current.size()).section(u'/', 0, 0) : "..";
        const QList<QListWidgetItem*> items = folders.findItems(next, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << next.toStdString() << " in " << current.toStdString();
        folders.setCurrentItem(items.front());
        folders.setFocus();
        PressKey(Qt::Key_Return);
    }
    FAIL() << "never reached " << folder.toStdString();
}

/// The database dialog of `operation`, with `name` typed as the target in `folder`; it stays open when refused.
void NameTarget(ModalScript& script, DbOperation operation, const QString& folder, const QString& name,
                const std::optional<QString>& refusal)
{
    script.ExpectDialog(Dlg::OpenDatabase, [=](QDialog& dialog) {
        GoTo(dialog, folder);
        // The line break at the end stands for the Return key, which confirms the dialog.
        TypeInto(dialog, Name, name + u'\n');
        // After a refusal the dialog is still up, and Execute could not return until it is closed.
        if (dialog.isVisible())
            dialog.reject();
    });
    if (refusal)
        script.ExpectMessage(*refusal);
    DbOpnDlg(operation, nullptr).Execute();
}

// Picks the file in the file dialog, names a custom field if the format asks for one, and runs the
// translation. When refused, a file without a key field still shows the progress dialog before the
// message, while one with a key field gets the message alone.
void Translate(ModalScript& script, const QString& file, SourceFormat format, bool asksForKeyField,
               const std::optional<QString>& refusal)
{
    script.ExpectDialog<QFileDialog>([=](QFileDialog& dialog) {
        // The format's value serves as an index, so the dialog's filters must stand in the order
        // of SourceFormat.
        dialog.selectNameFilter(dialog.nameFilters().at(static_cast<int>(format)));
        dialog.setDirectory(QFileInfo(file).path());
        TypeText(QFileInfo(file).fileName() + u'\n');
    });
    if (asksForKeyField) {
        script.ExpectDialog(Dlg::SelectCustomField, [](QDialog& dialog) {
            TypeInto(dialog, select_custom_field::AnyName, "Born");
            Click(dialog, Ctl::Ok);
        });
    }
    // The name given to the key field's custom field is the first that would be written.
    if (!refusal || !asksForKeyField)
        script.ExpectDialog(Dlg::Progress);
    if (refusal)
        script.ExpectMessage(*refusal);
    MNTranslateRavwDlg dialog(nullptr);
    if (dialog.Run() == Status::Ok)
        dialog.Execute();
}

class LocklessShareCommands : public testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp also keeps the test body from running, so a computer without such
        // mounts reports a skip and not a failure.
        if (!LocklessMount::IsPossible())
            GTEST_SKIP() << LocklessMount::kWhyNot;
    }
};

TEST_F(LocklessShareCommands, EachIsRefusedWithEveryFileKeptAndWorksInAnOrdinaryFolder)
{
    QTemporaryDir sources;
    // An address file with a category and a note, and one with a key field to be placed in a custom field.
    const QString dos31 = sources.filePath("old.rvd");
    ASSERT_OK(RvosReplaceFile(dos31, Bytes(614) + Dos31Record("Quill").Text(362, "AA")));
    ASSERT_OK(RvosReplaceFile(sources.filePath("old.ntx"), NoteIndex({{{"0000701", 0}}})));
    ASSERT_OK(RvosReplaceFile(sources.filePath("old.nte"), NoteLines({"Note"})));
    ASSERT_OK(RvosReplaceFile(sources.filePath("Category.tbl"), CategoryTable({"AA"})));
    const QString dos21 = sources.filePath("old.dat");
    ASSERT_OK(RvosReplaceFile(dos21, Bytes(382) + Bytes(379).Text(0, "Quill").Text(352, "03/07/65")));

    using Run = std::function<void(ModalScript&, const Where&, const std::optional<QString>& refusal)>;
    struct Command
    {
        const char* name;
        bool targetOnShare; ///< rather than the database
        Run run;
        // A function and not a text, because the folders are known only once a pass has set them
        // up.
        std::function<QString(const Where&)> refused; ///< what the message says is refused
        std::function<void(const Where&)> worked;     ///< in ordinary folders
    };
    // Filled anew for each pass, so that no command sees what an earlier one did. The lambdas
    // below hold it by reference and thus meet the database of the current pass.
    std::optional<TestDatabase> book;
    const auto translated = [&](const Where&) {
        book->Database().PollChanges();
        // Each source file holds a single record, and the fresh database is expected to hold
        // nothing else.
        EXPECT_EQ(book->Database().EntriesOfKind(EntryKind::Any).Count(), 1);
    };
    const auto usingDatabase = [](const Where& folders) {
        return FormatString(Str::UsingDatabase, folders.database + TestDatabase::kName);
    };
    const auto isOpenIn = [&](const QString& folder, const QString& name) {
        EXPECT_EQ(book->Database().Path() + book->Database().Name(), folder + name);
        EXPECT_TRUE(book->Database().IsOpen());
    };
    const auto translating = [](const QString& file, SourceFormat format, bool asksForKeyField) -> Run {
        // Captures by value, because the returned function runs long after the parameters of this
        // call are gone.
        return [=](ModalScript& script, const Where&, const std::optional<QString>& refusal) {
            Translate(script, file, format, asksForKeyField, refusal);
        };
    };
    const auto naming = [](DbOperation operation) -> Run {
        return [=](ModalScript& script, const Where& folders, const std::optional<QString>& refusal) {
            NameTarget(script, operation, folders.target, "PALS", refusal);
        };
    };
    // Serves the rename into the share as well, whose refusal also speaks of copying.
    const auto copyingToTarget = [](const Where& folders) {
        return FormatString(Str::CopyingDatabaseTo, folders.target + "PALS");
    };
    const auto movedToTarget = [&](const Where& folders) {
        isOpenIn(folders.target, "PALS");
        EXPECT_FALSE(MNDatabase::Exists(folders.database, TestDatabase::kName));
    };
    const Command commands[] = {
        {"Translate", false, translating(dos31, SourceFormat::Dos31, false), usingDatabase, translated},
        {"Translate, placing a key field", false, translating(dos21, SourceFormat::Dos21, true), usingDatabase,
         translated},
        {"Rename Database out of the folder on the share", false, naming(DbOperation::Rename),
         [](const Where& folders) {
             return FormatString(Str::RenamingDatabase, folders.database + TestDatabase::kName);
         },
         movedToTarget},
        {"Rename Database into a folder on the share", true, naming(DbOperation::Rename), copyingToTarget,
         movedToTarget},
        {"Copy Database into a folder on the share", true, naming(DbOperation::Copy), copyingToTarget,
         [&](const Where& folders) {
             // Copying leaves the copy open, as renaming does, but the original must still exist.
             isOpenIn(folders.target, "PALS");
             EXPECT_TRUE(MNDatabase::Exists(folders.database, TestDatabase::kName));
         }},
    };

    // The database's folder, or the folder that a command puts a copy in, is reached through a share whose locks stay
    // on this computer. Bob has the database open through another mount of it, where Ann's locks do not reach.
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        // The ordinary pass is the control: it shows that the refusal comes from the share and not
        // from the command or its script.
        for (const bool throughShare : {true, false}) {
            SCOPED_TRACE(throughShare ? "through the share" : "in ordinary folders");
            // Declared before Bob's database, so that his is destroyed while the mounts still
            // exist.
            std::optional<LocklessMount> share;
            book.emplace(TestDatabase::Networked);
            const QTemporaryDir elsewhere;
            const QString ordinary = AsFolderPath(elsewhere.path());
            // The starting point for both passes; through the share, one of the two is then
            // replaced by the mounted path.
            Where folders{book->Folder(), ordinary};
            ModalScript script;
            std::unique_ptr<MNDatabase> bob;
            QString shared;
            if (throughShare) {
                share.emplace();
                // The whole boot folder is mounted, so the database's place below it is carried
                // over: with "/b/" mounted at "/m/", "/b/data/" becomes "/m/data/". As a target,
                // this is the database's own folder seen through the mount.
                const QString relative = QDir(book->BootPath()).relativeFilePath(book->Folder());
                shared = AsFolderPath(share->Mount(book->BootPath()) + relative);
                (command.targetOnShare ? folders.target : folders.database) = shared;
                script.ExpectMessage(Str::OpensReadOnly);
                bob = book->LoginThrough(share->Mount(book->BootPath()), "Bob");
                // Ann gets this message too when she opens through the share. If only the target
                // lies there, she opens the ordinary path and no message is expected.
                if (!command.targetOnShare)
                    script.ExpectMessage(Str::OpensReadOnly);
            }
            book->Database().SetLocation(folders.database, TestDatabase::kName);
            ASSERT_OK(book->Database().Open());
            // Becomes Workspace::Current() for the command, and gives way again at the end of the
            // pass.
            const RecordingWorkspace workspace(book->Database());
            // Taken after Bob's login and Ann's opening, so that what these do to the files is not
            // blamed on the command. It reads the real folders, not the mounted path.
            const auto before = std::pair{Fingerprints(book->Folder()), Fingerprints(ordinary)};

            std::optional<QString> refusal;
            // Left empty in ordinary folders, which tells the helpers to expect no message.
            // Otherwise the text has two lines: what is refused, then the shared folder and its
            // kind of file system.
            if (throughShare)
                refusal =
                    command.refused(folders) + u'\n' + FormatString(Str::LocklessShare, shared, QStringLiteral("fuse"));
            command.run(script, folders, refusal);
            // Catches an expected dialog or message that never came.
            EXPECT_TRUE(script.IsDone());
            if (throughShare)
                EXPECT_EQ((std::pair{Fingerprints(book->Folder()), Fingerprints(ordinary)}), before);
            else
                command.worked(folders);
        }
    }
}

} // namespace
