// What the engine must live through, with real processes and files.
#include "res/Strings.h"
#include "res/ids/Ascii.h"
#include "rvdb/AccessMgr.h"
#include "rvdb/Collector.h"
#include "rvdb/ascii/AsciiImport.h"
#include "rvos/File.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "support/TestDatabase.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QScopeGuard>

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <set>
#include <thread>

namespace {

class Survival : public testing::Test
{
protected:
    // Runs `work` in a process of its own, which inherits no connection and no lock; it succeeds if nothing failed.
    pid_t Spawn(const std::function<void()>& work)
    {
        // A connection must not be carried across fork. The parent's database stays closed
        // afterwards, so a test has to open it again before using it here.
        book->Close();
        // Text still in the buffers would be copied into the child and printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            work();
            std::fflush(nullptr);
            // Skips the destructors of the copied fixture, which belong to the parent; the flush
            // above is needed because _exit does not do it. A failed ASSERT only leaves `work`, so
            // HasFailure is what turns it into an exit code.
            _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        }
        return child;
    }

    // Waits for the child to end. The raw status is 0 just for a normal exit with code 0; a child
    // killed by SIGKILL gives another value.
    static bool Succeeded(pid_t child)
    {
        int status = -1;
        return waitpid(child, &status, 0) == child && status == 0;
    }

    // Adds one to a number kept in an entry.
    static Status Increment(MNEntry& counter, EntryId id, MNEntry::AfterWrite after = MNEntry::AfterWrite::Unlock)
    {
        // The lock is taken with the read and held until the write, so no other process can add
        // its one in between. After a failed read only the record in memory is counted up, and
        // nothing is written.
        const Status status = counter.Read(id, ReadParts::All, LockMode::Exclusive);
        ++counter.Record().call.minutes;
        return Failed(status) ? status : counter.Write(after);
    }

    std::string Ask(const char* sql) const
    {
        // Uses a connection of its own, so the answer comes from the file and not from what the
        // open database remembers.
        return SQLite::Database(file.toStdString(), SQLite::OPEN_READWRITE).execAndGet(sql).getString();
    }

    static QByteArray Bytes(const QString& path)
    {
        QByteArray bytes;
        EXPECT_OK(RvosReadFile(path, bytes));
        return bytes;
    }

    // Must stay ahead of `file`, whose path is built from its folder.
    TestDatabase book;
    const QString file = MNDatabase::DataFile(book.Folder(), TestDatabase::kName);
};

TEST_F(Survival, BeingKilledAtRandomMoments)
{
    // What the writer reports through the pipe. It is sent as raw bytes, which works because both
    // ends are the same program after a fork.
    struct Done
    {
        EntryId added;
        int count;
    };
    const EntryId counterId = book.AddCall("Counter");
    // Has the default seed, so the delays are the same in each run; where they hit the writer
    // still varies.
    std::minstd_rand random;

    for (int round = 0; round < 200; ++round) {
        std::array<int, 2> reports{};
        ASSERT_EQ(pipe(reports.data()), 0);
        const pid_t writer = Spawn([&] {
            ASSERT_OK(book->Open());
            // Has no end condition: the writer goes on until it is killed or a check fails.
            for (MNEntry counter(book.Database());;) {
                const EntryId added =
                    book.AddAddress("Quill", "", [](EntryRecord& record) { record.notes.text.fill(u'n', 500); });
                // Keeping the lock means that the writer can die while holding it; the parent's
                // exclusive read of the counter then shows that the lock went with the process.
                ASSERT_OK(Increment(counter, counterId, MNEntry::AfterWrite::KeepLock));
                const Done done{added, counter.Record().call.minutes};
                // Sent after both writes have succeeded, so whatever is reported must be found
                // after the kill.
                ASSERT_EQ(write(reports[1], &done, sizeof done), static_cast<ssize_t>(sizeof done));
            }
        });
        // Without this the parent would hold a writing end itself, and its reads would wait
        // instead of reporting the end once the writer is dead.
        close(reports[1]);
        const auto closeReports = qScopeGuard([&] { close(reports[0]); });

        Done done{};
        // Waits for the first report, so the kill falls among the writes and not before the
        // database is open.
        ASSERT_GT(read(reports[0], &done, sizeof done), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));
        kill(writer, SIGKILL);
        ASSERT_FALSE(Succeeded(writer));

        ASSERT_OK(book->Open());
        MNEntry entry(book.Database());
        // The first report is already in `done`. The loop checks it, then the rest of the pipe,
        // and leaves the last report in `done` when read returns 0.
        do {
            ASSERT_OK(entry.Read(done.added));
        } while (read(reports[0], &done, sizeof done) > 0);
        ASSERT_OK(entry.Read(counterId, ReadParts::All, LockMode::Exclusive));
        // The kill may fall after a write was stored but before it was reported: if the last
        // report says 41, the file may hold 41 or 42.
        ASSERT_THAT(entry.Record().call.minutes, testing::AnyOf(done.count, done.count + 1));
        ASSERT_EQ(Ask("PRAGMA integrity_check"), "ok");
    }
}

TEST_F(Survival, FourProcessesWritingAtOnce)
{
    constexpr int kWriters = 4;
    constexpr int kRounds = 25;
    const EntryId counterId = book.AddCall("Counter");
    const EntryId heldId = book.AddCall("Held");
    const auto locks = LockFile::Open(MNDatabase::LockFileOf(book.Folder(), TestDatabase::kName));
    // Held by the parent until the test ends, so each writer must find this entry locked.
    const RecordLock held = locks->Acquire(LockOf(heldId), LockMode::Exclusive);

    const auto write = [&] {
        ASSERT_OK(book->Open());
        MNAccessMgr search(book.Database());
        MNEntryCollector list(IndexId::Name, search);
        MNEntry entry(book.Database());
        EXPECT_EQ(entry.Read(heldId, ReadParts::All, LockMode::Exclusive), Status::Locked);

        for (int round = 0; round < kRounds; ++round) {
            book.AddAddress(QString::number(round), QString::number(getpid()));
            // Locked means that another writer has the counter at the moment, so the step is tried
            // again. Even rounds write on their own, odd rounds inside a transaction, so both ways
            // compete with each other.
            Status status = Status::Locked;
            while (status == Status::Locked)
                status = round % 2 == 0 ? Increment(entry, counterId)
                                        : book->Transact([&] { return Increment(entry, counterId); });
            ASSERT_OK(status);
            // After round 0 the list must hold at least this writer's one entry, after round 1
            // two; the others' entries may add to that.
            ASSERT_GT(list.Count(), round);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        // The other writers may still be busy, so the list gets up to a minute to reach 4 * 25 =
        // 100 entries.
        while (list.Count() < kWriters * kRounds && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::vector<CollectedEntry> rows = list.ReadPage(0, list.Count());
        EXPECT_EQ(std::ssize(rows), kWriters * kRounds);
        EXPECT_TRUE(std::ranges::is_sorted(rows, {}, &CollectedEntry::key));
    };
    std::array<pid_t, kWriters> writers{};
    std::ranges::generate(writers, [&] { return Spawn(write); });
    EXPECT_EQ(std::ranges::count_if(writers, Succeeded), kWriters);

    ASSERT_OK(book->Open());
    // A lost update would leave less than 100.
    EXPECT_EQ(book.Read(counterId).call.minutes, kWriters * kRounds);
}

TEST_F(Survival, ALongJobLetsOthersInBetweenItsBatches)
{
    constexpr int kBatches = 40;
    const EntryId counterId = book.AddCall("Counter");
    const pid_t job = Spawn([&] {
        ASSERT_OK(book->Open());
        MNEntry counter(book.Database());
        const auto batch = [&] {
            // The sleep lies inside the transaction, so the job spends nearly all its time, some
            // two seconds in all, within one batch or another.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return Increment(counter, counterId);
        };
        for (int done = 0; done < kBatches; ++done)
            ASSERT_OK(book->Transact(batch));
    });

    ASSERT_OK(book->Open());
    std::set<int> seen;
    // Ends when the last count, 40, is seen; the deadline ends it if the job fails on the way.
    for (const QDeadlineTimer deadline(std::chrono::minutes(1)); !seen.contains(kBatches) && !deadline.hasExpired();)
        seen.insert(book.Read(counterId).call.minutes);
    EXPECT_TRUE(Succeeded(job));
    // 40 / 3 is 13, so 14 different counts are needed. A reader held up until the whole job is
    // over would see far fewer.
    EXPECT_GT(std::ssize(seen), kBatches / 3);
}

TEST_F(Survival, AFullDisk)
{
    const EntryId id = book.AddAddress("Quill");
    const QByteArray before = Bytes(file);
    const QStringList filesBefore = QDir(book.Folder()).entryList();

    EXPECT_TRUE(Succeeded(Spawn([&] {
        ASSERT_OK(book->Open());
        // Forbids this process to write past the file's present size, which stands in for a full
        // disk. The limit is set in the child, so the parent is not bound by it.
        rlimit limit{static_cast<rlim_t>(before.size()), RLIM_INFINITY};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        ModalScript script;
        MNEntry entry(book.Database());
        ASSERT_OK(entry.Read(id, ReadParts::All, LockMode::Exclusive));
        // The longest text allowed, so that the entry cannot fit into space the file already has.
        entry.Record().notes.text.fill(u'n', EntryNotes::kMaxText);
        script.ExpectMessage("The disk is full.");
        EXPECT_EQ(entry.Write(), Status::Reported);
        EXPECT_TRUE(entry.IsLocked()) << "so that the user can try again";
        EXPECT_EQ(book.Read(id).notes.text, "");

        // A copy is about as large as the file and could fit under the first limit; half of it
        // makes the copying fail too.
        limit.rlim_cur /= 2;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        script.ExpectMessage("The disk is full.");
        EXPECT_EQ(book->CopyTo(book.Folder(), "COPY"), Status::Reported);
    })));
    EXPECT_TRUE(Bytes(file) == before);
    // No part of the copy and no helper file may be left behind.
    EXPECT_EQ(QDir(book.Folder()).entryList(), filesBefore);
}

TEST_F(Survival, AnImportStoppedByAFullDiskSaysHowManyEntriesItStored)
{
    // Collects the messages instead of expecting them, because the second one contains a number
    // known only after the import. Creating the object is enough to receive them.
    struct Presenter : MessagePresenter
    {
        Answer Present(const RVErrorRecord& message) override
        {
            texts += message.text;
            return Answer::Ok;
        }
        QStringList texts;
    };
    const qint64 before = Bytes(file).size();

    EXPECT_TRUE(Succeeded(Spawn([&] {
        ASSERT_OK(book->Open());
        // Room for 16 MiB more: enough for some entries to be stored, too little for all 100,000
        // lines.
        constexpr qint64 kRoom = 16 << 20;
        rlimit limit{static_cast<rlim_t>(before + kRoom), RLIM_INFINITY};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        QByteArray lines = QByteArray("Quill,Ada,12 Long Street,Springfield\n").repeated(100'000);
        QBuffer input(&lines);
        input.open(QIODevice::ReadOnly);
        FieldOrders orders;
        orders[EntryType::Address] = {FieldKind::LastName, FieldKind::FirstName, FieldKind::WorkAddress1,
                                      FieldKind::WorkCity};
        RVDBAsciiImport import(book.Database(), {orders, EntryType::Address}, [](EntryType, FieldKind) { return ""; });
        Presenter presenter;

        EXPECT_EQ(import.Run(input), Status::Reported);
        // Counted in the database, then compared with both the import's result and the number told
        // to the user.
        const int stored = book->EntriesOfType(EntryType::Address).Count();
        EXPECT_GT(stored, 0);
        EXPECT_EQ(import.Result().imported, stored);
        ASSERT_EQ(presenter.texts.size(), 2) << presenter.texts.join("\n").toStdString();
        EXPECT_THAT(presenter.texts[0].toStdString(), testing::HasSubstr("The disk is full."));
        EXPECT_EQ(presenter.texts[1], FormatString(Str::ImportStopped, stored));
    })));
}

TEST_F(Survival, AReadOnlyFolder)
{
    constexpr uid_t kNobody = 65534;
    constexpr auto kLookOnly =
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    const QByteArray before = Bytes(file);
    // The files themselves stay writable to everyone, so it is the folder alone that refuses.
    for (const QString& path : {file, MNDatabase::LockFileOf(book.Folder(), TestDatabase::kName)})
        QFile::setPermissions(path, kLookOnly | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
    // Lets another user pass through the folders above, up to but not including the temporary
    // folder itself.
    for (QDir above(book.Folder()); above.cdUp() && above.path().startsWith(QDir::tempPath() + u'/');)
        QFile::setPermissions(above.path(), kLookOnly | QFile::WriteOwner);
    QFile::setPermissions(book.Folder(), kLookOnly);
    // Gives the owner write access again, without which the folder could not be emptied
    // afterwards.
    const auto restore = qScopeGuard([&] { QFile::setPermissions(book.Folder(), kLookOnly | QFile::WriteOwner); });

    EXPECT_TRUE(Succeeded(Spawn([&] {
        // Dropping root cannot be undone, which is why it happens in the child.
        ASSERT_TRUE(getuid() != 0 || setuid(kNobody) == 0); // nothing is read-only to root
        ModalScript script;
        ASSERT_OK(book->Open());
        MNEntry entry(book.Database());
        entry.InitNew(EntryType::Address);
        script.ExpectMessage("read-only").ExpectMessage("read-only");
        EXPECT_EQ(entry.Write(), Status::Reported);
        book->SetLocation(book.Folder(), "NEW");
        EXPECT_EQ(book->Create("Public", false), Status::Reported);
    })));
    EXPECT_TRUE(Bytes(file) == before);
}

TEST_F(Survival, AFolderRenamedOrRemovedUnderTheOpenDatabaseIsNotCalledReadOnly)
{
    // An absolute path has no slash at its end, so the suffix makes a sibling folder and not one
    // inside.
    const QString folder = QDir(book.Folder()).absolutePath();
    const QString moved = folder + "-moved";
    // Writes through the connection that is already open, although its path no longer leads to the
    // file.
    const auto tryToAdd = [&] {
        ModalScript script;
        script.ExpectMessage("Using database " + book.Folder() + TestDatabase::kName + '\n' +
                             StatusText(Status::NotFound));
        MNEntry entry(book.Database());
        entry.InitNew(EntryType::Address);
        entry.Record().address.last = "Stone";
        EXPECT_EQ(entry.Write(), Status::Reported);
    };
    book.AddAddress("Quill");

    ASSERT_TRUE(QDir().rename(folder, moved));
    tryToAdd();
    ASSERT_TRUE(QDir().rename(moved, folder));
    // Stone must not have reached the moved file either, which an open file would still allow.
    EXPECT_EQ(Ask("SELECT group_concat(last_name) FROM entries"), "Quill");

    ASSERT_TRUE(QDir(folder).removeRecursively());
    tryToAdd();
}

TEST_F(Survival, AnOlderCopyPutOverTheOpenFile)
{
    const QByteArray backup = Bytes(file);
    MNAccessMgr search(book.Database());
    book.AddAddress("Quill");
    book.AddAddress("Reed");
    // Makes the search collect its result now, so that it has something outdated to give up later.
    EXPECT_EQ(search.GetCount(), 2);

    // Opening this way empties and refills the same file instead of putting another in its place,
    // so the open connection really sees its contents change.
    QFile overwritten(file);
    ASSERT_TRUE(overwritten.open(QIODevice::WriteOnly) && overwritten.write(backup) > 0 && overwritten.flush());
    const EntryId id = book.AddAddress("Stone");
    EXPECT_TRUE(search.Entries() == MNEntrySet{id});
}

TEST_F(Survival, FilesThatAreNotOursToOpen)
{
    book->Close();
    const QByteArray good = Bytes(file);
    // Starts from the good file each time, so the changes of one case do not carry over into the
    // next.
    const auto after = [&](const char* sql) {
        EXPECT_OK(RvosReplaceFile(file, good));
        SQLite::Database(file.toStdString(), SQLite::OPEN_READWRITE).exec(sql);
        return Bytes(file);
    };
    // An index of the right name but another definition counts as damage, as does an added column.
    // The misspelt column has the same length as the right one, so the file's layout stays intact
    // and just the name is wrong.
    const std::pair<QByteArray, Status> cases[] = {
        {"", Status::Damaged},
        {"Quill, Ada, 555-1234\n", Status::Damaged},
        {good.first(good.size() / 2), Status::Damaged},
        {after("PRAGMA application_id = 7"), Status::Damaged},
        {after("DROP TABLE changes"), Status::Damaged},
        {QByteArray(good).replace("phone1_description", "phone1_descriptioX"), Status::Damaged},
        {after("DROP TABLE entries"), Status::Damaged},
        {after("ALTER TABLE links ADD COLUMN note TEXT"), Status::Damaged},
        {after("DROP INDEX addresses_by_name"), Status::Damaged},
        {after("DROP INDEX entries_by_modified"), Status::Damaged},
        {after("DROP INDEX finished_entries; CREATE INDEX finished_entries ON entries(finished)"), Status::Damaged},
        {after("DROP INDEX entries_by_date; CREATE INDEX entries_by_date ON entries(date_key DESC)"), Status::Damaged},
        {after("PRAGMA user_version = 2"), Status::NewerVersion},
    };
    book->SetLocation(book.Folder(), "ODD");
    // No file of that name exists yet, which is told apart from the empty file in the first case.
    EXPECT_EQ(book->Open(), Status::NotFound);
    for (const auto& [bytes, status] : cases) {
        const QString odd = book.Folder() + "odd.gvl";
        ASSERT_OK(RvosReplaceFile(odd, bytes));
        EXPECT_EQ(book->Open(), status);
        EXPECT_FALSE(book->IsOpen());
        // Refusing a file must not change a byte of it.
        EXPECT_TRUE(Bytes(odd) == bytes);
    }
}

TEST_F(Survival, WhatItsOwnerAddedWithOtherToolsIsLeftAlone)
{
    book->Close();
    // Additional tables, views, indexes and triggers are accepted, unlike changes to the engine's
    // own ones; ANALYZE adds the table sqlite_stat1.
    SQLite::Database(file.toStdString(), SQLite::OPEN_READWRITE)
        .exec(
            "CREATE TABLE mine(x); INSERT INTO mine VALUES('kept'); CREATE INDEX mine_by_x ON mine(x);"
            "CREATE VIEW surnames AS SELECT last_name FROM entries; CREATE INDEX by_first_name ON entries(first_name);"
            "CREATE TRIGGER counted AFTER INSERT ON entries BEGIN INSERT INTO mine VALUES(new.last_name); END;"
            "ANALYZE");
    ASSERT_OK(book->Open());

    const EntryId id = book.AddAddress("Quill");
    book.Modify(id, [](EntryRecord& record) { record.address.first = "Ada"; });
    EXPECT_EQ(book.Read(id).address.first, "Ada");
    MNEntry entry(book.Database());
    ASSERT_OK(entry.Read(id));
    ASSERT_OK(entry.Delete());
    book->Close();

    // The trigger runs on inserts, so Quill appears once; the change and the deletion add nothing.
    EXPECT_EQ(Ask("SELECT group_concat(x, ' ') FROM mine"), "kept Quill");
    EXPECT_EQ(Ask("SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_schema WHERE name IN "
                  "('mine', 'mine_by_x', 'surnames', 'by_first_name', 'counted', 'sqlite_stat1') ORDER BY name)"),
              "by_first_name counted mine mine_by_x sqlite_stat1 surnames");
}

TEST_F(Survival, AnEntryThatCouldNotBeReadBackIsNeverSaved)
{
    book.AddAddress("Quill");
    // Another program misspells a column under the open database, as a damaged disk might.
    SQLite::Database other(file.toStdString(), SQLite::OPEN_READWRITE);
    // Raising this number makes the open connection read the schema again; otherwise it would go
    // on with the one it remembers.
    const int version = other.execAndGet("PRAGMA schema_version").getInt();
    other.exec("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = replace(sql, 'phone1_description', "
               "'phone1_descriptioX') WHERE name = 'entries'; PRAGMA schema_version = " +
               std::to_string(version + 1));

    ModalScript script;
    script.ExpectMessage(StatusText(Status::Damaged));
    MNEntry entry(book.Database());
    entry.InitNew(EntryType::Address);
    entry.Record().address.last = "Stone";
    EXPECT_EQ(entry.Write(), Status::Reported);
    // A failed write must not leave the record looking like a stored one.
    EXPECT_FALSE(entry.Record().IsStored());
    EXPECT_EQ(Ask("SELECT group_concat(last_name) FROM entries"), "Quill");
}

} // namespace
