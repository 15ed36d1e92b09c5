/*
 * Takes a test database through copying, deletion, password entry, option changes and change
 * polling, and checks what other open objects and logins see afterwards. The listener records
 * notifications and supplies the password, while the script answers message boxes, so both are
 * prepared before the call that needs them. Second logins play the part of other users.
 */
#include "rvdb/Database.h"

#include "RecordingListener.h"
#include "res/ids/Storage.h"
#include "rvdb/AccessMgr.h"
#include "rvdb/Collector.h"
#include "rvdb/system/LastPath.h"
#include "rvos/Clock.h"
#include "rvos/File.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "support/TestDatabase.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class Databases : public testing::Test
{
protected:
    RecordingListener listener;
    TestDatabase book{TestDatabase::SingleUser, &listener};
    ModalScript script;
};

TEST_F(Databases, RenamingKeepsIdsAndOpenLists)
{
    const EntryId id = book.AddAddress("Quill");
    MNAccessMgr search(book.Database());
    MNEntryCollector list(IndexId::Name, search);
    EXPECT_EQ(list.Count(), 1);

    ASSERT_OK(book->CopyTo(book.Folder(), "Pals"));
    // Written after the copy, so it exists just in the old database; the list must not show it
    // once the copy is open.
    book.AddAddress("Only in the old one");
    EXPECT_EQ(book->RemoveFiles(book.Folder(), TestDatabase::kName), Status::InUse);

    MNLastPath lastPath(book->User());
    // The upper-case spelling finds the copy, yet the name reported afterwards is the one used
    // when copying, Pals.
    book->SetLocation(book.Folder(), "PALS");
    ASSERT_OK(book->Open(MNDatabase::OpenMode::Interactive, &lastPath));
    ASSERT_OK(book->RemoveFiles(book.Folder(), TestDatabase::kName));

    EXPECT_EQ(listener.databaseName, "Pals");
    EXPECT_EQ(lastPath.Databases().at(0).name, "Pals");
    EXPECT_EQ(list.EntriesBetween(), MNEntrySet{id});
    EXPECT_EQ(QDir(book.Folder()).entryList({"*.?VL", "*.tmp*"}), QStringList({"Pals.EVL", "Pals.GVL"}));
}

TEST_F(Databases, NothingIsMadeOverAFileOfEitherKindInAnyCase)
{
    // Each name exists as one of the two file kinds, and the stem is upper-cased for the copy,
    // lone to LONE, so the clash is found only if case is ignored.
    for (const QString name : {"lone.gvl", "other.Evl"}) {
        ASSERT_OK(RvosReplaceFile(book.Folder() + name, "precious"));
        script.ExpectMessage("already exists");
        EXPECT_EQ(book->CopyTo(book.Folder(), name.section(u'.', 0, 0).toUpper()), Status::Reported);
        EXPECT_EQ(QFileInfo(book.Folder() + name).size(), 8);
    }
    script.ExpectMessage("already exists");
    EXPECT_EQ(book->Create("Public", false), Status::Reported);
}

TEST_F(Databases, DeletingAsksFirstAndSparesOneInUse)
{
    script.ExpectMessage(Str::DeleteDatabaseQuestion, Answer::No);
    EXPECT_EQ(book->DeleteDatabase(), Status::Cancelled);

    auto other = book.Login("Public");
    // The refusal comes after the user has agreed, hence two messages for one call.
    script.ExpectMessage(Str::DeleteDatabaseQuestion, Answer::Yes).ExpectMessage("in use");
    EXPECT_EQ(book->DeleteDatabase(), Status::Reported);
    EXPECT_TRUE(book->IsOpen());

    other.reset();
    script.ExpectMessage(Str::DeleteDatabaseQuestion, Answer::Yes);
    EXPECT_OK(book->DeleteDatabase());
    EXPECT_FALSE(MNDatabase::Exists(book.Folder(), TestDatabase::kName));
    EXPECT_EQ(MNEntry(book.Database()).Read(1), Status::NoDatabase);
    MNAccessMgr search(book.Database());
    EXPECT_EQ(MNEntryCollector(IndexId::Name, search).Count(), 0);
}

TEST_F(Databases, APasswordGuardsOpeningAndIsNotStored)
{
    DatabaseOptions options = book->Options();
    // Mixed case here and upper case at the successful opening: case does not count. The file is
    // therefore lower-cased before it is searched.
    options.password = VerifyPassword::For("SeSaMe");
    ASSERT_OK(book->SaveOptions(options));
    QByteArray file;
    ASSERT_OK(RvosReadFile(MNDatabase::DataFile(book.Folder(), TestDatabase::kName), file));
    EXPECT_FALSE(file.toLower().contains("sesame"));

    // Reopening closes the database before asking, so an abandoned login leaves it closed.
    listener.whileAsking = [&] { EXPECT_FALSE(book->IsOpen()); };
    listener.password = "wrong";
    EXPECT_EQ(book->Open(), Status::LoginAbandoned);
    EXPECT_FALSE(book->IsOpen());
    listener.password = "SESAME";
    EXPECT_OK(book->Open());
}

TEST_F(Databases, OptionsAreLockedAndANewQuarterStartMovesQuarterlyEntries)
{
    const ManualClock clock({2024, 3, 6, 0});
    const auto quarterly = [](EntryRecord& record) {
        record.recurrence.pattern = RecurrencePattern::QuarterlyDate;
        record.recurrence.start = RvosGetNow();
    };
    const EntryId id = book.AddAddress("Tax office", "", quarterly);
    EXPECT_EQ(book.Read(id).date, un_date_time(2024, 4, 1));

    const auto other = book.Login("Public");
    MNEntry edited(*other);
    // Read before the quarter start changes, so this editor holds the old date of 1 April. Its
    // later write must succeed and still end up with 15 May.
    ASSERT_OK(edited.Read(book.AddAddress("Bank", "", quarterly), ReadParts::All, LockMode::Exclusive));
    ASSERT_OK(book->LockOptions());
    EXPECT_EQ(other->LockOptions(), Status::Locked);
    DatabaseOptions options = book->Options();
    options.quarterStart = 215;
    ASSERT_OK(book->SaveOptions(options));

    EXPECT_EQ(book.Read(id).date, un_date_time(2024, 5, 15));
    ASSERT_OK(edited.Write()) << "an editor that was open meanwhile can still save";
    EXPECT_EQ(book.Read(edited.Id()).date, un_date_time(2024, 5, 15));
    ASSERT_OK(other->LockOptions());
    EXPECT_EQ(other->Options().quarterStart, 215);
}

TEST_F(Databases, OthersCommitsAreAnnouncedOnce)
{
    RecordingListener watching;
    const auto other = book.Login("Public", &watching);
    EXPECT_FALSE(other->PollChanges());
    book.AddAddress("Quill");
    EXPECT_FALSE(book->PollChanges());
    // Polling during the first login's open transaction returns false at once; true would become
    // NotReady and fail the check. The change is not lost, as the next poll reports it.
    EXPECT_OK(book->Transact([&] { return other->PollChanges() ? Status::NotReady : Status::Ok; }))
        << "it must not wait";
    EXPECT_TRUE(other->PollChanges());
    EXPECT_FALSE(other->PollChanges());
    EXPECT_EQ(watching.refreshes, 1);

    // Turns a failed save into Ok, so a result of Cancelled proves that the save worked and was
    // then rolled back.
    const auto undone = [&] { return Failed(other->SaveOptions(other->Options())) ? Status::Ok : Status::Cancelled; };
    EXPECT_EQ(other->Transact(undone), Status::Cancelled);
    book.AddAddress("Reed");
    EXPECT_TRUE(other->PollChanges()) << "also straight after a write that was undone";
}

} // namespace
