/*
 * Opens an installation through mounts that do not forward file locks, and checks that a networked
 * one can then be read but not changed, while a single-user one stays writable. Mount turns an
 * installation into a boot path, Session turns that path into a database object that the fixture
 * keeps, and a ModalScript lists the messages due next. Fingerprints of the real files, taken
 * before and after, show whether anything was written. The commands are also run in the folder
 * itself, where they must succeed, so a refusal cannot come from a badly built command.
 */
#include "res/Strings.h"
#include "res/ids/Common.h"
#include "res/ids/Storage.h"
#include "rvdb/Entry.h"
#include "rvdb/TextIndexer.h"
#include "rvdb/ascii/AsciiImport.h"
#include "rvdb/rebuild/Rebuilder.h"
#include "support/FolderFingerprints.h"
#include "support/LocklessMount.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "support/TestDatabase.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

// Mounts of an installation that keep their locks apart, as two computers do on a share whose locks stay with each.
class LocklessShare : public testing::Test
{
protected:
    // Skipping here also skips the test's body, so a machine that cannot make such mounts reports
    // no failure.
    void SetUp() override
    {
        if (!LocklessMount::IsPossible())
            GTEST_SKIP() << LocklessMount::kWhyNot;
    }

    // The sessions go first, since they have files open on the mounts that the reset takes away.
    // It is also called in the middle of a test and then again at its end, which does no harm to
    // an empty list and an empty optional.
    void TearDown() override
    {
        sessions.clear();
        share.reset();
    }

    /// A mount of the installation without lock forwarding; answers its boot path.
    QString Mount(const TestDatabase& book)
    {
        // The first call creates the helper and later calls reuse it, so two calls for one
        // installation give two boot paths.
        if (!share)
            share.emplace();
        return share->Mount(book.BootPath());
    }

    // Prepares a database object for the user but leaves Open or Create to the caller, so the name
    // may be that of a database that does not exist yet. The reference stays good when more
    // sessions are added, because the list holds pointers. A user who is not in the table makes
    // value() throw.
    MNDatabase& Session(const QString& bootPath, const QString& user, const QString& name = TestDatabase::kName)
    {
        MNSystem system(bootPath);
        EXPECT_OK(system.Open());
        MNSystemUserTable users;
        EXPECT_OK(users.Transfer(system));
        const int index = users.Find(user).value();
        auto& session = sessions.emplace_back(std::make_unique<MNDatabase>(listener, system, user, index));
        EXPECT_OK(session->Init());
        session->SetLocation(system.FilesPath(), name);
        return *session;
    }

    static Status AddAddress(MNDatabase& database, const QString& last)
    {
        MNEntry entry(database);
        entry.InitNew(EntryType::Address);
        entry.Record().address.last = last;
        return entry.Write();
    }

    // Members are destroyed in reverse order, so the sessions end before the listener they were
    // given and before the mounts.
    std::optional<LocklessMount> share;
    RVDBListener listener;
    std::vector<std::unique_ptr<MNDatabase>> sessions;
};

TEST_F(LocklessShare, ASharedInstallationOpensReadOnlyThroughItAndWritesNothing)
{
    TestDatabase book(TestDatabase::Networked);
    const EntryId quill = book.AddAddress("Quill");
    // This path leads to the real folder, so the fingerprint does not depend on what a mount
    // shows.
    const QString dataFile = MNDatabase::DataFile(book.Folder(), TestDatabase::kName);
    const QByteArray before = Fingerprint(dataFile);
    const QString annsMount = Mount(book);
    const QString bobsMount = Mount(book);

    ModalScript script;
    for (const auto& [bootPath, user] : {std::pair{annsMount, "Ann"}, std::pair{bobsMount, "Bob"}}) {
        SCOPED_TRACE(user);
        MNDatabase& session = Session(bootPath, user);
        script.ExpectMessage(FormatString(Str::OpensReadOnly, TestDatabase::kName) + QStringLiteral("\n\n") +
                             FormatString(Str::LocklessShare, bootPath, QStringLiteral("fuse")));
        ASSERT_OK(session.Open());
        EXPECT_TRUE(session.IsReadOnly());
        EXPECT_FALSE(session.CanAddEntries());
        EXPECT_EQ(session.EntriesOfKind(EntryKind::Any).Count(), 1);

        MNEntry entry(session);
        // Asking for the exclusive lock still succeeds on a read-only database; CanModify is what
        // tells that the entry cannot be changed.
        ASSERT_OK(entry.Read(quill, ReadParts::All, LockMode::Exclusive));
        EXPECT_EQ(entry.Record().address.last, "Quill");
        EXPECT_FALSE(entry.CanModify());

        script.ExpectMessage(Str::LocklessShare);
        EXPECT_EQ(AddAddress(session, "Lost"), Status::Reported);
        EXPECT_TRUE(script.IsDone());
        // Opening the same session again must add no message to this count.
        const std::size_t told = script.Messages().size();
        ASSERT_OK(session.Open());
        EXPECT_EQ(script.Messages().size(), told) << "the reason is given once";
    }

    // Nor is a database made there, which could only be read.
    MNDatabase& ann = Session(annsMount, "Ann", "NEW");
    script.ExpectMessage(Str::LocklessShare);
    EXPECT_EQ(ann.Create("Ann", true), Status::Reported);
    // Looks in the real folder, where a half-made database would show too.
    EXPECT_FALSE(MNDatabase::Exists(book.Folder(), "NEW"));

    EXPECT_EQ(Fingerprint(dataFile), before);
    // The same steps in the folder itself store the entry.
    MNDatabase& local = Session(book.BootPath(), "Bob");
    ASSERT_OK(local.Open());
    EXPECT_FALSE(local.IsReadOnly());
    ASSERT_OK(AddAddress(local, "Kept"));
    // Quill and Kept make two; an entry Lost that had slipped through a mount would make three or
    // more.
    EXPECT_EQ(book->EntriesOfKind(EntryKind::Any).Count(), 2);
}

// Each command writes, replaces, moves, copies into or deletes the files of the database's folder. Bob has the database
// open through one mount; through the other, the lock that tells that it is in use sees nobody.
TEST_F(LocklessShare, NoCommandWritesTheFilesOfADatabaseThroughIt)
{
    // What the commands work on. The folder is the one by which the session reaches the database,
    // so it differs between the two ways of running a command.
    struct Book
    {
        QString folder;
        EntryId quill;
        EntryId ada;
    };
    using Run = std::function<Status(MNDatabase&, const Book&)>;
    // Reads the entry under an exclusive lock and hands it to the change. If the read fails, its
    // status is returned and the change is not run.
    const auto modify = [](MNDatabase& session, EntryId id, const std::function<Status(MNEntry&)>& change) {
        MNEntry entry(session);
        const Status status = entry.Read(id, ReadParts::All, LockMode::Exclusive);
        return Failed(status) ? status : change(entry);
    };
    struct Command
    {
        const char* name;
        // Chooses who runs the command: the user at kSupervisorIndex if set, otherwise Ann.
        bool bySupervisor;
        Run run;
        bool asksFirst = false; ///< where it works
    };
    const Command commands[] = {
        {"Rebuild Database", true,
         [](MNDatabase& session, const Book& book) {
             // Closing first leaves Bob's session as the one still open, and through the share the
             // lock cannot show it.
             session.Close();
             return RVDBRebuilder(session.System(), kSupervisorIndex)
                 .Run({book.folder, TestDatabase::kName, "BAK", {}});
         }},
        {"Delete Database", false, [](MNDatabase& session, const Book&) { return session.DeleteDatabase(); }, true},
        {"Remove the files of a database", false,
         [](MNDatabase& session, const Book& book) {
             session.Close();
             return session.RemoveFiles(book.folder, TestDatabase::kName);
         }},
        {"Copy Database", false,
         [](MNDatabase& session, const Book& book) { return session.CopyTo(book.folder, "PALS"); }},
        {"New Database", false,
         [](MNDatabase& session, const Book& book) {
             session.SetLocation(book.folder, "NEW");
             return session.Create("Ann", true);
         }},
        {"Speed Up Text Search", false,
         [](MNDatabase& session, const Book&) {
             RVTextIndexerFunctor functor;
             return session.BuildTextIndex(functor);
         }},
        {"Import", false,
         [](MNDatabase& session, const Book&) {
             QByteArray bytes = "Lost\n";
             QBuffer file(&bytes);
             file.open(QIODevice::ReadOnly);
             FieldOrders orders;
             orders[EntryType::Address] = {FieldKind::LastName};
             const auto namer = [](EntryType, FieldKind kind) { return QString::number(int(kind)); };
             return RVDBAsciiImport(session, {orders, EntryType::Address}, namer).Run(file);
         }},
        {"Add entries in one batch", false,
         [](MNDatabase& session, const Book&) {
             EntryRecord record = session.NewRecord(EntryType::Address);
             record.address.last = "Lost";
             return session.AddEntries(std::span(&record, 1));
         }},
        {"Database Options", false,
         [](MNDatabase& session, const Book&) {
             DatabaseOptions options = session.Options();
             // Flipping the value makes a real change, whatever the option was before.
             options.nonMembersMayView = !options.nonMembersMayView;
             return session.SaveOptions(options);
         }},
        {"Categories", false,
         [](MNDatabase& session, const Book&) {
             return session.WhoCat().AddItem(WhoCatKind::SharedCatName, {.name = "Lost"}).status;
         }},
        {"Entry editor OK", false, [](MNDatabase& session, const Book&) { return AddAddress(session, "Lost"); }},
        {"Finish Entry", false,
         [&](MNDatabase& session, const Book& book) {
             return modify(session, book.quill, [](MNEntry& entry) {
                 entry.Record().finished = true;
                 return entry.Write();
             });
         }},
        {"Delete Entry", false,
         [&](MNDatabase& session, const Book& book) {
             return modify(session, book.quill, [](MNEntry& entry) { return entry.Delete(); });
         }},
        {"Link Entries", false,
         [](MNDatabase& session, const Book& book) { return session.LinkEntries(book.quill, book.ada); }},
    };

    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        for (const bool throughShare : {true, false}) {
            SCOPED_TRACE(throughShare ? "through the share" : "in the folder itself");
            // A fresh installation for each pass, since a command that works may delete or alter
            // the database.
            TestDatabase installation(TestDatabase::Networked);
            const Book book{installation.Folder(), installation.AddAddress("Quill"), installation.AddAddress("Ada")};
            // The helper's own connection is closed, so that it does not count as a user of the
            // database when a command needs it for itself.
            installation->Close();
            MNSystemUserTable users;
            ASSERT_OK(users.Transfer(installation.System()));
            const QString user = command.bySupervisor ? users.Name(kSupervisorIndex) : QStringLiteral("Ann");

            ModalScript script;
            if (throughShare) {
                const QString annsMount = Mount(installation);
                const QString bobsMount = Mount(installation);
                // One message is for Bob's session and one for the session that runs the command.
                script.ExpectMessage(Str::OpensReadOnly).ExpectMessage(Str::OpensReadOnly);
                ASSERT_OK(Session(bobsMount, "Bob").Open());
                MNDatabase& session = Session(annsMount, user);
                ASSERT_OK(session.Open());
                // Taken once both sessions are open, so a difference can only come from what
                // follows.
                const std::map<QString, QByteArray> before = Fingerprints(book.folder);

                script.ExpectMessage(Str::LocklessShare);
                // The path through the mount, not the real folder, or the command would go round
                // the share.
                const Book shared{session.Path(), book.quill, book.ada};
                EXPECT_EQ(command.run(session, shared), Status::Reported);
                EXPECT_TRUE(script.IsDone());
                EXPECT_EQ(Fingerprints(book.folder), before);
            } else {
                // Through the share no question is scripted, even for Delete Database: the refusal
                // has to come before the user is asked.
                if (command.asksFirst)
                    script.ExpectMessage(Str::DeleteDatabaseQuestion, Answer::Yes);
                MNDatabase& session = Session(installation.BootPath(), user);
                ASSERT_OK(session.Open());
                EXPECT_OK(command.run(session, book));
                EXPECT_TRUE(script.IsDone());
            }
            // Ends the sessions and mounts of this pass while the installation they belong to
            // still exists.
            TearDown();
        }
    }
}

TEST_F(LocklessShare, ASingleUserInstallationWorksThroughItAsEver)
{
    const TestDatabase book;
    MNDatabase& session = Session(Mount(book), "Public");
    ASSERT_OK(session.Open());
    EXPECT_FALSE(session.IsReadOnly());
    ASSERT_OK(AddAddress(session, "Quill"));
    // The entry was added through the mount and is counted through the folder itself.
    EXPECT_EQ(book->EntriesOfKind(EntryKind::Any).Count(), 1);
}

} // namespace
