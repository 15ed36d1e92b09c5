/*
 * Checks that the alarm file keeps pace with the entries of a database: when they are changed,
 * deleted, snoozed, assigned to others or read again on opening. The fixture listens to the
 * database and keeps the next due time it was last told, while a second, separately opened alarm
 * file is used to snooze and advance alarms as a reminder would. Tests compare that broadcast time
 * with the records in the file. The clock is set by hand, so it moves only where a test says so.
 */
#include "rvdb/Entry.h"
#include "rvdb/schedule/AlarmFile.h"
#include "rvos/Clock.h"
#include "rvos/File.h"
#include "support/Printers.h"
#include "support/TestDatabase.h"

#include <QFile>

namespace {

// Times of day are minutes after midnight, here 540.
constexpr int kNine = 9 * kMinutesPerHour;
constexpr un_date_time kMonday{2024, 1, 1, kNine};
constexpr un_date_time kTuesday{2024, 1, 2, kNine};
constexpr un_date_time kWednesday{2024, 1, 3, kNine};
constexpr un_date_time kNever = RecurrenceRule::kNever;

std::vector<AlarmRecord> Waiting(const MNDatabase& database)
{
    std::vector<AlarmRecord> alarms;
    RVAlarmFile file;
    // A file that cannot be opened gives an empty list, and reading stops at the first failure, be
    // it the end or an error.
    if (!Failed(file.Open(database.AlarmFilePath()))) {
        for (AlarmRecord alarm; !Failed(file.ReadNext(alarm));)
            alarms.push_back(alarm);
    }
    return alarms;
}

class Alarms : public testing::Test, public RVDBListener
{
protected:
    void Broadcast_UpdateNextAlarm(un_date_time due) override { mNext = due; }

    EntryId AddAlarm(un_date_time due, const TestDatabase::Fill& fill = {})
    {
        const EntryId id = mBook.AddAddress("Quill", "Ada", [&](EntryRecord& record) {
            // The entry's own values are set first so that the caller's fill can override them.
            record.date = due.WithoutTime();
            record.alarm = due;
            record.notes.text = "Ask about the boat\nand more";
            if (fill)
                fill(record);
        });
        // Tests that use mFile rely on this: it is opened once there is an alarm to work on.
        EXPECT_OK(mFile.Open(mBook->AlarmFilePath()));
        return id;
    }
    EntryId AddDailyAlarm()
    {
        return AddAlarm(kMonday, [](EntryRecord& record) {
            record.recurrence = {.pattern = RecurrencePattern::Daily, .start = kMonday};
        });
    }
    AlarmRecord TheAlarm() const { return Waiting(mBook.Database()).at(0); }
    // Changes the name and nothing about the date, so the alarm is written again without a reason
    // to move.
    void Rename(EntryId id)
    {
        mBook.Modify(id, [](EntryRecord& record) { record.address.last += 'x'; });
    }

    ManualClock mClock{kMonday.WithMinutes(0)};
    // Declared before mBook, which is given this listener and may report a time while it is being
    // built. Declared after it, the member would be initialized over that time.
    un_date_time mNext;
    TestDatabase mBook{TestDatabase::Networked, this};
    RVAlarmFile mFile;
};

TEST_F(Alarms, FollowTheirEntry)
{
    EXPECT_EQ(mNext, kNever);
    const EntryId id = AddAlarm(kMonday);
    EXPECT_EQ(mNext, kMonday);
    const AlarmRecord alarm = TheAlarm();
    EXPECT_EQ(alarm.text, "Ada Quill: Ask about the boat");
    EXPECT_EQ(alarm.person, "Self");
    EXPECT_EQ(alarm.database, TestDatabase::kName);
    EXPECT_EQ(alarm.entryDate, kMonday);
    QByteArray stored;
    ASSERT_OK(RvosReadFile(mBook->AlarmFilePath(), stored));
    // The note must not stand in the file as readable text, although ReadNext gives it back.
    EXPECT_FALSE(stored.contains("boat"));

    // Only the date is changed, yet the alarm moves with it and keeps nine o'clock.
    mBook.Modify(id, [](EntryRecord& record) { record.date = kTuesday.WithoutTime(); });
    EXPECT_EQ(mNext, kTuesday);
    EXPECT_FALSE(mBook->IsAlarmStillDue(alarm));
    // A record read before the change no longer matches. Advancing it succeeds and leaves
    // Tuesday's alarm in place.
    EXPECT_OK(mFile.Advance(alarm, false, {})); // as read before the change
    EXPECT_EQ(mFile.GetNextDueTime(), kTuesday);

    MNEntry entry(mBook.Database());
    ASSERT_OK(entry.Read(id));
    ASSERT_OK(entry.Delete());
    EXPECT_EQ(mNext, kNever);
    EXPECT_FALSE(mBook->IsAlarmStillDue(alarm));
}

TEST_F(Alarms, SnoozingAndClearingOutlastAnEditOfTheEntry)
{
    const EntryId id = AddAlarm(kMonday);
    // It is 23:58 on Monday, so five minutes of snoozing end at 00:03 on Tuesday.
    mClock.Set(kMonday.WithMinutes(kMinutesPerDay - 2));
    ASSERT_OK(mFile.Snooze(TheAlarm(), 5));
    Rename(id);
    EXPECT_EQ(mNext, kTuesday.WithMinutes(3));
    EXPECT_THAT(TheAlarm().text.toStdString(), testing::HasSubstr("Quillx"));

    ASSERT_OK(mFile.Advance(TheAlarm(), false, {}));
    Rename(id);
    // Opening reads the entries again, which must not bring back an alarm that was cleared.
    ASSERT_OK(mBook->Open());
    EXPECT_EQ(mNext, kNever);
}

TEST_F(Alarms, ARecurringAlarmMovesOnUntilItIsDisabled)
{
    const EntryId id = AddDailyAlarm();
    EXPECT_EQ(TheAlarm().kind, AlarmKind::Recurring);
    ASSERT_OK(mFile.Advance(TheAlarm(), false, {}));
    Rename(id);
    EXPECT_EQ(mNext, kTuesday);

    const AlarmRecord tuesday = TheAlarm();
    mBook.Modify(id, [](EntryRecord& record) { record.recurrence.Exclude(kTuesday); });
    EXPECT_FALSE(mBook->IsAlarmStillDue(tuesday));
    EXPECT_EQ(mNext, kWednesday);

    // After a long pause the alarm goes to its latest past occurrence, 9 March at nine, and not
    // through each missed day nor on to the coming one.
    mClock.Set({2024, 3, 10, 0});
    ASSERT_OK(mFile.Advance(TheAlarm(), false, {}));
    EXPECT_EQ(mFile.GetNextDueTime(), un_date_time(2024, 3, 9, kNine));

    // The second argument ends the whole series, and the edit that follows must not revive it.
    ASSERT_OK(mFile.Advance(TheAlarm(), true, {}));
    Rename(id);
    EXPECT_EQ(mNext, kNever);
}

TEST_F(Alarms, ReachAssigneesWhoMayViewTheEntry)
{
    const auto bob = mBook.Login("Bob");
    const WhoCatSet toBob{WhoOfUser(bob->User().Number())};
    // Of these three, Bob's file gets Tuesday's alone: Monday's is not assigned to him, and
    // Wednesday's gives him no right to see it.
    AddAlarm(kMonday);
    AddAlarm(kTuesday, [&](EntryRecord& record) { record.assignees = toBob; });
    AddAlarm(kWednesday, [&](EntryRecord& record) {
        record.assignees = toBob;
        record.rights = {};
    });
    bob->PollChanges();
    ASSERT_EQ(Waiting(*bob).size(), 1);
    EXPECT_EQ(Waiting(*bob)[0].due, kTuesday);
    EXPECT_EQ(Waiting(mBook.Database()).at(1).person, "Bob");

    const WhoCatId sales = mBook.AddItem(WhoCatKind::SharedWhoGroup, "Sales");
    AddAlarm(kMonday, [&](EntryRecord& record) { record.assignees = {sales}; });
    // Bob learns of the entry while he is no member of the group, so afterwards the change of
    // membership alone must bring him the alarm.
    bob->PollChanges();
    ASSERT_OK(mBook->WhoCat().SetMembership(sales, toBob));
    bob->PollChanges();
    EXPECT_EQ(Waiting(*bob).size(), 2);
}

TEST_F(Alarms, AreRestoredOnOpeningAndGoWithTheirDatabase)
{
    AddAlarm(kMonday);
    const QString path = mBook->AlarmFilePath();
    mFile.Close();
    // Both a missing file and, below, one cut in half are rebuilt from the entries when the
    // database is opened.
    ASSERT_OK(RVFile::Remove(path));
    ASSERT_OK(mBook->Open());
    EXPECT_EQ(mNext, kMonday);

    QFile cutShort(path);
    ASSERT_TRUE(cutShort.resize(cutShort.size() / 2));
    ASSERT_OK(mBook->Open());
    EXPECT_EQ(mNext, kMonday);

    mBook->Close();
    ASSERT_OK(mBook->RemoveFiles(mBook.Folder(), TestDatabase::kName));
    // With the database removed, its alarms are gone too, and the file opened at the same path has
    // nothing due.
    ASSERT_OK(mFile.Open(path));
    EXPECT_EQ(mFile.GetNextDueTime(), kNever);
}

} // namespace
