/*
 * Exercises the rebuilding of a database file by damaging its raw bytes or interrupting the work,
 * then opening the result. The usual path is to fill a database, close it, read its bytes, store
 * an altered copy, rebuild, reopen and count what is left. Rebuilding moves nothing out of sight:
 * the former file stays under the name BAK. That name must be free and the database closed before
 * a rebuild can begin, so the loops remove BAK between rounds.
 */
#include "res/ids/Databases.h"
#include "rvdb/Entry.h"
#include "rvdb/rebuild/Rebuilder.h"
#include "rvos/File.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "support/TestDatabase.h"

#include <QDir>

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

// Unit in which the tests overwrite the file. Replacements keep this length, so all other bytes
// stay at their offsets.
constexpr qsizetype kPage = 4096;

class RebuildTest : public testing::Test
{
protected:
    // Returns InUse while the database is open and FileExists while a BAK from an earlier run is
    // present, so callers close the one and remove the other first.
    Status Rebuild(RVTaskFeedbackProtocol& feedback = SilentFeedback())
    {
        return RVDBRebuilder(book.System(), kPublicIndex)
            .Run({book.Folder(), TestDatabase::kName, "BAK", {}}, feedback);
    }

    QByteArray Bytes(const QString& name = TestDatabase::kName) const
    {
        QByteArray bytes;
        EXPECT_OK(RvosReadFile(MNDatabase::DataFile(book.Folder(), name), bytes));
        return bytes;
    }

    void Store(const QByteArray& bytes) const
    {
        EXPECT_OK(RvosReplaceFile(MNDatabase::DataFile(book.Folder(), TestDatabase::kName), bytes));
    }

    // The full stop in each note makes it a unique search target: "note of 50." does not occur
    // within "note of 500.". In a fresh database the ids follow the order of the records, so entry
    // 500 carries note 500.
    void FillAndClose(int count)
    {
        std::vector<EntryRecord> records(count, book->NewRecord(EntryType::Address));
        for (int i = 0; i < count; ++i) {
            records[i].address.last = QString("Name%1").arg(i + 1);
            records[i].notes.text = QString("note of %1.").arg(i + 1);
        }
        EXPECT_OK(book->AddEntries(records));
        book->Close();
    }

    QStringList Files() const { return QDir(book.Folder()).entryList(QDir::Files); }
    int Count() const { return book->EntriesOfType(EntryType::Address).Count(); }

    ModalScript script;
    TestDatabase book;
};

TEST_F(RebuildTest, KeepsEverythingOfASoundDatabase)
{
    const WhoCatId category = book.AddItem(WhoCatKind::PersonalCatName, "Friends");
    const EntryId ada = book.AddAddress("Quill", "Ada", [&](EntryRecord& record) {
        record.categories.Set(category);
        // Longer than one block of kPage bytes, so the text cannot fit on a single page and has to
        // be put together again.
        record.notes.text = QString(5000, 'n');
    });
    const EntryId call = book.AddCall("Ada");
    EXPECT_OK(book->LinkEntries(ada, call));
    MNEntry entry(book.Database());
    // This takes the highest id and is then deleted. The last check of the test wants a new entry
    // to get a higher one, so a rebuild must carry over the id counter and not derive it from the
    // surviving entries.
    const EntryId deleted = book.AddAddress("Gone");
    EXPECT_OK(entry.Read(deleted));
    EXPECT_OK(entry.Delete());
    DatabaseOptions options = book->Options();
    options.quarterStart = 215;
    EXPECT_OK(book->SaveOptions(options));
    const EntryRecord before = book.Read(ada);

    EXPECT_EQ(Rebuild(), Status::InUse);
    book->Close();
    // Read only after closing, so that the file holds everything and can be compared byte for byte
    // with the backup.
    const QByteArray original = Bytes();
    EXPECT_OK(Rebuild());
    EXPECT_EQ(Bytes("BAK"), original);
    EXPECT_EQ(Rebuild(), Status::FileExists);

    EXPECT_OK(book->Open());
    EXPECT_OK(entry.Read(ada));
    EXPECT_TRUE(entry.Record() == before);
    EXPECT_EQ(entry.Links(), MNEntrySet{call});
    EXPECT_EQ(book->WhoCat().CheckDelete(category), DeleteVerdict::HasEntries);
    EXPECT_TRUE(book->Options() == options);
    EXPECT_EQ(book->GetTextIndexState(), 0);
    EXPECT_GT(book.AddAddress("New"), deleted);
}

TEST_F(RebuildTest, ADamagedPageCostsOnlyItsEntriesAndTheyAreNamed)
{
    FillAndClose(500);
    QByteArray bytes = Bytes();
    // Dividing and multiplying rounds the offset down to the start of its page: 10000 / 4096 *
    // 4096 is 8192. The whole page holding note 250 is overwritten.
    bytes.replace(bytes.indexOf("note of 250.") / kPage * kPage, kPage, QByteArray(kPage, '\xAB'));
    Store(bytes);

    script.ExpectMessage("of 500 entries could not be read. Among them: NAME2");
    EXPECT_OK(Rebuild());
    EXPECT_OK(book->Open());
    // At least one entry must be lost, but fewer than 40, which bounds the loss to about what one
    // page can hold.
    EXPECT_THAT(Count(), testing::AllOf(testing::Gt(460), testing::Lt(500)));
    EXPECT_EQ(book.Read(500).notes.text, "note of 500.");
}

TEST_F(RebuildTest, SavesWhatThereIsOfAFileThatWasCutShort)
{
    FillAndClose(500);
    const QByteArray bytes = Bytes();
    // The cut need not fall on a page boundary: 5 pages are 20480 bytes, and three quarters of
    // them are 15360, or 3.75 pages.
    Store(bytes.left(bytes.size() * 3 / 4));
    EXPECT_EQ(book->Open(), Status::Damaged);

    script.ExpectMessage(Str::RebuildLosses);
    EXPECT_OK(Rebuild());
    EXPECT_OK(book->Open());
    EXPECT_GT(Count(), 100);
}

TEST_F(RebuildTest, ADamagedSchemaCostsNothingButAnotherKindOfFileIsLeftAlone)
{
    FillAndClose(500);
    const QByteArray sound = Bytes();
    // The connection is a temporary that closes at the end of this statement, so the bytes read
    // next are those of a finished file.
    SQLite::Database(MNDatabase::DataFile(book.Folder(), TestDatabase::kName).toStdString(), SQLite::OPEN_READWRITE)
        .exec("DROP INDEX addresses_by_name; DROP INDEX entries_by_date; DROP INDEX entries_by_type");
    const QByteArray withoutIndexes = Bytes();
    // Three kinds of damage that spare the entries: the first page, which holds SQLite's header,
    // is overwritten; a column name is changed to another of equal length, so nothing shifts; or
    // the indexes are gone.
    for (const QByteArray& damaged : {QByteArray(sound).replace(0, kPage, QByteArray(kPage, '\xAB')),
                                      QByteArray(sound).replace("work_city", "work_cixy"), withoutIndexes}) {
        Store(damaged);
        EXPECT_EQ(book->Open(), Status::Damaged);
        // A refused Open must not write to the file, or it could spoil what the rebuild is to
        // read.
        EXPECT_TRUE(Bytes() == damaged);
        EXPECT_OK(Rebuild());
        EXPECT_OK(book->Open());
        EXPECT_EQ(Count(), 500);
        book->Close();
        EXPECT_OK(book->RemoveFiles(book.Folder(), "BAK"));
    }

    // Half a million bytes of plain text under the database's name. The refusal is shown as a
    // message, hence Reported and not Damaged, and the text must survive unchanged.
    const QByteArray letter = QByteArray("Dear Ada, ").repeated(50000);
    Store(letter);
    script.ExpectMessage(StatusText(Status::Damaged));
    EXPECT_EQ(Rebuild(), Status::Reported);
    EXPECT_EQ(Bytes(), letter);
}

TEST_F(RebuildTest, WhicheverPageIsDamagedTheResultOpens)
{
    // Answers Ok to any message, because whether a loss is reported depends on the page that was
    // hit.
    struct : MessagePresenter
    {
        Answer Present(const RVErrorRecord&) override { return Answer::Ok; }
    } anyMessage;
    FillAndClose(60);
    const QByteArray sound = Bytes();
    // Each round blanks one page of a fresh copy of the sound file, from the first page to the
    // last, so damage never adds up.
    for (qsizetype at = 0; at < sound.size(); at += kPage) {
        Store(QByteArray(sound).replace(at, kPage, QByteArray(kPage, '\0')));
        ASSERT_EQ(Rebuild(), Status::Ok) << at;
        EXPECT_OK(book->Open());
        EXPECT_NE(book.AddAddress("New"), kNoEntry) << at;
        book->Close();
        EXPECT_OK(book->RemoveFiles(book.Folder(), "BAK"));
    }
}

TEST_F(RebuildTest, ACancelAtAnyStepLeavesNoTrace)
{
    // With stepsLeft at n, the first n checks pass and the next one cancels: at 2, the third check
    // does. The counter then goes negative, so it cancels once only.
    struct CancelsLater : RVTaskFeedbackProtocol
    {
        Status CheckCancel() override { return stepsLeft-- == 0 ? Status::Cancelled : Status::Ok; }
        int stepsLeft = 0;
    } feedback;
    FillAndClose(10);
    const QByteArray original = Bytes();
    const QStringList files = Files();
    int steps = 0;
    // Each round cancels one check later than the last. The loop ends when a rebuild has fewer
    // checks than that and completes, which is why BAK exists afterwards.
    for (; Rebuild(feedback) == Status::Cancelled; feedback.stepsLeft = ++steps) {
        EXPECT_EQ(Bytes(), original) << steps;
        EXPECT_EQ(Files(), files) << steps;
    }
    EXPECT_GT(steps, 3);
    EXPECT_TRUE(MNDatabase::Exists(book.Folder(), "BAK"));
}

TEST_F(RebuildTest, BeingKilledAtAnyStepLeavesTheOriginalAndAtMostAWholeBackup)
{
    // SIGKILL cannot be caught, so no destructor or handler gets to tidy up, unlike after a
    // cancel.
    struct DiesLater : RVTaskFeedbackProtocol
    {
        Status CheckCancel() override
        {
            if (stepsLeft-- == 0)
                raise(SIGKILL);
            return Status::Ok;
        }
        int stepsLeft = 0;
    } feedback;
    // The child counts down its own copy of feedback, so the parent's stepsLeft is unchanged and
    // the loop can simply increment it. _exit keeps the child from running the parent's exit
    // handlers. A child that finishes its rebuild exits normally, which ends the loop.
    const auto isKilled = [&] {
        const pid_t child = fork();
        if (child == 0)
            _exit(static_cast<int>(Rebuild(feedback)));
        int status = 0;
        return waitpid(child, &status, 0) == child && WIFSIGNALED(status);
    };

    FillAndClose(10);
    const QByteArray original = Bytes();
    const QStringList files = Files();
    for (; isKilled(); ++feedback.stepsLeft) {
        EXPECT_EQ(Bytes(), original) << feedback.stepsLeft;
        // A kill may come after the backup was made. It must then be complete, and it is removed
        // so that the next child does not stop at FileExists.
        if (MNDatabase::Exists(book.Folder(), "BAK")) {
            EXPECT_EQ(Bytes("BAK"), original);
            EXPECT_OK(book->RemoveFiles(book.Folder(), "BAK"));
        }
        EXPECT_EQ(Files(), files) << feedback.stepsLeft;
    }
    EXPECT_GT(feedback.stepsLeft, 3);
    EXPECT_TRUE(MNDatabase::Exists(book.Folder(), "BAK"));
    EXPECT_OK(book->Open());
    EXPECT_EQ(Count(), 10);
}

TEST_F(RebuildTest, OnlyTheSupervisorRebuildsANetworkedDatabase)
{
    TestDatabase shared(TestDatabase::Networked);
    // Even the user who created the database is refused; only the supervisor's index is accepted.
    // Bob's login at the end shows that the members are carried over.
    const int manager = shared->User().Index();
    shared->Close();
    const RebuildRequest request{shared.Folder(), TestDatabase::kName, "BAK", {}};
    script.ExpectMessage(StatusText(Status::NoRights));
    EXPECT_EQ(RVDBRebuilder(shared.System(), manager).Run(request), Status::Reported);
    EXPECT_OK(RVDBRebuilder(shared.System(), kSupervisorIndex).Run(request));
    EXPECT_TRUE(shared.Login("Bob")->IsMember());
}

} // namespace
