/*
 * Checks how entries are stored, locked, dated, deleted, grouped in transactions and changed by
 * templates. Typically a test adds an entry through the test database, acts on it through an entry
 * object and reads it back separately, so the comparison is with what was stored and not with what
 * the object remembers. The clock is set by hand, which gives dates worked out from a rule fixed
 * answers.
 */
#include "rvdb/Entry.h"

#include "RecordingListener.h"
#include "rvdb/EntryTemplate.h"
#include "rvdb/store/EntryColumns.h"
#include "rvos/Clock.h"
#include "support/Printers.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

constexpr un_date_time kNow{2024, 3, 6, 600}; // a Wednesday

// Gives every column a value of its own.
struct Filler
{
    void operator()(EntryColumn column, QString& text, int limit)
    {
        // Keeps the end of the text when it exceeds the limit; where the whole fits, the accent
        // and the quote put encoding and quoting to the test as well.
        text = ("é'" + QString::fromStdString(column.Name())).right(limit);
    }
    // Counting starts at 1, so no number is zero, and dates and sets draw on the same counter.
    void operator()(EntryColumn, int& number) { number = ++next; }
    void operator()(EntryColumn, bool& flag) { flag = true; }
    void operator()(EntryColumn, un_date_time& date) { date = {2001, 2, 3, ++next}; }
    void operator()(EntryColumn, WhoCatSet& items) { items = {{WhoCatKind::SharedWhoName, ++next}}; }
    // Takes the types without an overload of their own and leaves them as they are.
    void operator()(EntryColumn, auto&) {}
    int next = 0;
};

class Entries : public testing::Test
{
protected:
    EntryId AddWeekly()
    {
        return book.AddAddress("Quill", "Ada", [](EntryRecord& record) {
            record.recurrence.pattern = RecurrencePattern::Weekly;
            record.recurrence.weekdays = 1 << 5; // Friday
            record.recurrence.start = kNow;
            // A time without a day: writing the entry adds the day of the occurrence, here giving
            // 8 March at 9:00.
            record.alarm = un_date_time().WithMinutes(540);
        });
    }

    ManualClock clock{kNow};
    RecordingListener listener;
    TestDatabase book{TestDatabase::SingleUser, &listener};
    MNEntry entry{book.Database()};
};

TEST_F(Entries, EveryFieldComesBackAsWritten)
{
    entry.InitNew(EntryType::Address);
    EntryRecord& record = entry.Record();
    VisitColumns(record, Filler());
    record.call.status = 7;
    record.rights.view.audience = record.rights.modify.audience = Audience::Listed;
    record.attachments = {{"/tmp/a \"b\".txt", "viewer", "-x", 3, 1}, {"second", "", ""}};
    // Each emoji takes two QChars, so the first one straddles the summary limit, with one half on
    // either side.
    record.notes.text = QString(EntryNotes::kMaxSummary - 1, u'x') + "😀😀\n\ttail";
    // Copied before the write gives the entry its id, which is why the id is cleared before
    // comparing.
    const EntryRecord expected = record;
    ASSERT_OK(entry.Write());

    EntryRecord stored = book.Read(entry.Id());
    stored.id = kNoEntry;
    EXPECT_TRUE(stored == expected);
}

TEST_F(Entries, WriteSettlesTheRecord)
{
    // The long name is cut and the control characters are dropped, while the alarm keeps its 8:00
    // but takes the entry's day, 1 May 2024.
    const EntryId id = book.AddAddress(QString(50, u'L'), "\x1F\x1F\x1F\x1F", [](EntryRecord& record) {
        record.notes.text = QString("a\r\nb\rc") + QChar::Null + "d";
        record.date = {2024, 5, 1};
        record.alarm = {2020, 1, 1, 480};
    });
    EntryRecord stored = book.Read(id);
    EXPECT_EQ(stored.address.last.size(), AddressFields::kMaxLast);
    EXPECT_EQ(stored.address.first, "");
    EXPECT_EQ(stored.notes.text, "a\nb\ncd");
    EXPECT_EQ(stored.alarm, un_date_time(2024, 5, 1, 480));

    book.Modify(id, [](EntryRecord& record) { record.date = {}; });
    EXPECT_FALSE(book.Read(id).HasAlarm());

    entry.InitNew(EntryType::Address);
    // The path alone uses up the limit for the stored form. Such a list is refused, not cut as a
    // long name is.
    entry.Record().attachments.push_back({QString(MNAttachmentList::kMaxStoredSize, u'a'), "", ""});
    EXPECT_EQ(entry.Write(), Status::TooLong);
}

TEST_F(Entries, ModifiedIsStampedUnlessTheCallerSetsIt)
{
    const un_date_time longAgo{1994, 7, 1, 30};
    const EntryId id = book.AddAddress("Quill", "", [&](EntryRecord& record) { record.modified = longAgo; });
    EXPECT_EQ(book.Read(id).modified, longAgo);

    // The record still holds the 1994 stamp when it is changed; left as it was, the stamp counts
    // as not set by the caller and is replaced.
    book.Modify(id, [](EntryRecord& record) { record.address.first = "Ada"; });
    EXPECT_EQ(book.Read(id).modified, kNow);
}

TEST_F(Entries, NotesReadInPartAreNeverLost)
{
    const QString notes(5000, u'n');
    const EntryId id = book.AddAddress("Quill", "", [&](EntryRecord& record) { record.notes.text = notes; });
    ASSERT_OK(entry.Read(id, ReadParts::Summary));
    EXPECT_EQ(entry.Record().notes.text.size(), EntryNotes::kMaxSummary);
    // Writing a record that holds just the start of its notes must leave the full stored text
    // alone.
    ASSERT_OK(entry.Write());
    EXPECT_EQ(book.Read(id).notes.text, notes);

    ASSERT_OK(entry.Read(id, ReadParts::Summary));
    ASSERT_OK(entry.Duplicate());
    ASSERT_OK(entry.Write());
    EXPECT_NE(entry.Id(), id);
    EXPECT_EQ(book.Read(entry.Id()).notes.text, notes);
}

TEST_F(Entries, ALockBelongsToOneEntryObject)
{
    const EntryId id = book.AddAddress("Quill");
    const EntryId other = book.AddAddress("Reed");
    MNEntry second(book.Database());
    ASSERT_OK(entry.Read(id, ReadParts::All, LockMode::Exclusive));
    EXPECT_EQ(book->GetLockMode(id), LockMode::Exclusive);

    // Both objects work on the same login, so the lock is told apart by object and not by user.
    EXPECT_EQ(second.Read(id, ReadParts::All, LockMode::Exclusive), Status::Locked);
    ASSERT_OK(second.Read(id, ReadParts::Summary, LockMode::Shared));
    EXPECT_EQ(second.Write(), Status::Locked);
    EXPECT_EQ(second.Delete(), Status::Locked);
    EXPECT_OK(book->LinkEntries(id, other));

    // Reading again without a lock mode does not give up the lock, and it picks up the link just
    // made.
    ASSERT_OK(entry.Read(id));
    ASSERT_OK(entry.Write(MNEntry::AfterWrite::KeepLock));
    EXPECT_TRUE(entry.IsLocked());
    ASSERT_OK(entry.Write());
    EXPECT_EQ(book->GetLockMode(id), LockMode::None);
    EXPECT_EQ(entry.Links(), MNEntrySet{other});

    // The lock is gone by now; the refusal comes from the writes made since this object read the
    // entry.
    EXPECT_EQ(second.Write(), Status::Locked) << "what it read is out of date";
    // The temporary ends with the statement and its lock goes with it.
    EXPECT_OK(MNEntry(book.Database()).Read(id, ReadParts::All, LockMode::Exclusive));
    EXPECT_EQ(book->GetLockMode(id), LockMode::None);
}

TEST_F(Entries, DeleteRemovesLinksBothWaysAndTheIdIsNotReused)
{
    const EntryId kept = book.AddAddress("Quill");
    const EntryId gone = book.AddCall("Ada");
    ASSERT_OK(book->LinkEntries(kept, gone));
    ASSERT_OK(book->LinkEntries(gone, kept));
    ASSERT_OK(entry.Read(gone));
    EXPECT_EQ(entry.Links(), MNEntrySet{kept});
    ASSERT_OK(entry.Delete());

    EXPECT_EQ(entry.Read(gone), Status::NotFound);
    EXPECT_EQ(book->LinkEntries(kept, gone), Status::NotFound);
    ASSERT_OK(entry.Read(kept));
    EXPECT_TRUE(entry.Links().IsEmpty());
    // The deleted id was the newest, so reusing it would show up here as an equal id.
    EXPECT_GT(book.AddCall("Bob"), gone);
}

TEST_F(Entries, ASeriesIsDatedByItsRuleAndMovesOnWhenFinished)
{
    const EntryId id = AddWeekly();
    EXPECT_EQ(book.Read(id).alarm, un_date_time(2024, 3, 8, 540));

    ASSERT_OK(entry.Read(id));
    ASSERT_OK(entry.Finish());
    EXPECT_EQ(book.Read(id).date, un_date_time(2024, 3, 15));

    // The series stands at 15 March. Finishing it on 1 April skips the missed Fridays, 22 and 29
    // March, and lands on 5 April.
    clock.Set({2024, 4, 1, 0});
    ASSERT_OK(entry.Finish());
    EXPECT_EQ(book.Read(id).date, un_date_time(2024, 4, 5));

    // From here the object stands for a new single entry that keeps the alarm's 9:00. Finishing it
    // clears its date and alarm, while the series lives on under the old id.
    ASSERT_OK(entry.DetachOccurrence({2024, 4, 9}));
    ASSERT_OK(entry.Write());
    EXPECT_EQ(book.Read(entry.Id()).alarm, un_date_time(2024, 4, 9, 540));
    ASSERT_OK(entry.Finish());
    EXPECT_FALSE(book.Read(entry.Id()).date.HasDate());
    EXPECT_FALSE(book.Read(entry.Id()).HasAlarm());
    EXPECT_TRUE(book.Read(id).IsRecurring());
}

// As the rule dialog's Clear leaves a Bi-Weekly rule: its week, the entry's bits and the days without their years stay.
TEST_F(Entries, ARuleThatIsNotInForceKeepsWhatItHoldsAndMakesNoSeries)
{
    RecurrenceRule cleared =
        RecurrenceRule{.pattern = RecurrencePattern::BiWeekly, .weekdays = 32, .weekParity = 1, .start = kNow}.Ended();
    cleared.entryBits = 0x1005;
    cleared.start = un_date_time(0, 3, 6, 600);
    cleared.end = un_date_time(0, 12, 31, kMinutesPerDay);
    const EntryId notInForce =
        book.AddAddress("Cleared", "", [&](EntryRecord& record) { record.recurrence = cleared; });
    const RecurrenceRule stored = book.Read(notInForce).recurrence;
    EXPECT_EQ(stored, cleared);
    EXPECT_EQ(stored.DetailField(), 1);
    EXPECT_FALSE(stored.IsRecurring());

    const auto addSeries = [&](RecurrenceRule rule) {
        rule.start = kNow;
        return book.AddAddress("Series", "", [&](EntryRecord& record) { record.recurrence = rule; });
    };
    const EntryId daily = addSeries({.pattern = RecurrencePattern::Daily});
    const EntryId yearly = addSeries({.pattern = RecurrencePattern::YearlyWeekday, .weekday = 6, .month = 11});
    const EntryId never = book.AddAddress("Single");
    // Selection must go by whether a rule is in force, not by what is left in its fields, so the
    // cleared one stays out.
    const MNEntrySet series = book->EntriesOfKind(EntryKind::Recurring);
    EXPECT_TRUE(series.Contains(daily) && series.Contains(yearly));
    EXPECT_FALSE(series.Contains(notInForce) || series.Contains(never));
}

TEST_F(Entries, DeletingASeriesAsksOutsideAnyTransaction)
{
    using enum OccurrenceChoice::Scope;
    const EntryId first = AddWeekly();
    const EntryId second = AddWeekly();
    const auto elsewhere = book.Login("Public");
    int questions = 0;
    // Counts a question only if another login can read the entry while it is being asked.
    listener.whileAsking = [&] { questions += MNEntry(*elsewhere).Read(first) == Status::Ok ? 1 : 0; };

    // Shared by the deletions below, so that AllOfSelection, answered for the first entry, also
    // covers the second.
    DeletePass pass;
    const auto remove = [&](EntryId id) {
        return book->Transact([&] {
            EXPECT_OK(entry.Read(id, ReadParts::All, LockMode::Exclusive));
            return entry.Delete(pass);
        });
    };
    EXPECT_EQ(remove(first), Status::Cancelled);
    listener.occurrences = {Single, {2024, 3, 8}};
    ASSERT_OK(remove(first));
    EXPECT_EQ(book.Read(first).date, un_date_time(2024, 3, 15));

    listener.occurrences = {AllOfSelection, {}};
    ASSERT_OK(remove(first));
    ASSERT_OK(remove(second));
    // Cancelled, Single and AllOfSelection make three; the last deletion asks nothing.
    EXPECT_EQ(questions, 3);
    EXPECT_TRUE(book->EntriesOfKind(EntryKind::Any).IsEmpty());
}

TEST_F(Entries, ATransactionIsAllOrNothingAndIsAnnouncedOnce)
{
    listener.refreshes = 0;
    const auto addTwo = [&](Status outcome) {
        return book->Transact([&] {
            book.AddAddress("Quill");
            book.AddAddress("Reed");
            EXPECT_EQ(book->EntriesOfType(EntryType::Address).Count(), 2);
            return outcome;
        });
    };
    EXPECT_EQ(addTwo(Status::Cancelled), Status::Cancelled);
    EXPECT_EQ(book->EntriesOfType(EntryType::Address).Count(), 0);

    listener.refreshes = 0;
    ASSERT_OK(addTwo(Status::Ok));
    EXPECT_EQ(listener.refreshes, 1);

    // The second record's type is refused and the batch fails as a whole: the first record stays
    // unstored and the count remains 2.
    std::vector records{book->NewRecord(EntryType::Address), book->NewRecord(EntryType::Multiple)};
    EXPECT_EQ(book->AddEntries(records), Status::BadArgument);
    EXPECT_FALSE(records[0].IsStored());
    EXPECT_EQ(book->EntriesOfType(EntryType::Address).Count(), 2);
}

TEST_F(Entries, ATemplateChangesOnlyWhatItNames)
{
    const WhoCatId red{WhoCatKind::PersonalCatName, 0}, green{WhoCatKind::PersonalCatName, 1},
        blue{WhoCatKind::PersonalCatName, 2};
    const EntryId id = book.AddCall("Ada", [&](EntryRecord& record) {
        record.date = {2024, 2, 28, 23 * 60};
        record.call.status = 3;
        record.categories = {red, green};
    });
    // Each call works on what the one before it stored, so results build up: red and green gain
    // blue, then lose red.
    const auto apply = [&](const std::function<void(EntryTemplate&)>& fill) {
        EntryTemplate changes;
        fill(changes);
        EXPECT_OK(entry.Read(id, ReadParts::All, LockMode::Exclusive));
        EXPECT_OK(entry.ApplyTemplate(changes));
        return book.Read(id);
    };
    const auto categories = [&](SetChange::Mode mode, const WhoCatSet& items) {
        return apply([&](EntryTemplate& changes) { changes.categories = {mode, items}; }).categories;
    };
    EXPECT_EQ(categories(SetChange::Mode::Select, {blue}), WhoCatSet({red, green, blue}));
    EXPECT_EQ(categories(SetChange::Mode::Deselect, {red}), WhoCatSet({green, blue}));
    EXPECT_EQ(categories(SetChange::Mode::Replace, {red}), WhoCatSet({red}));

    // 23:00 on 28 February plus 90 minutes passes midnight into the leap day, at 0:30; one day
    // more gives 1 March.
    EXPECT_EQ(apply([](EntryTemplate& changes) { changes.minuteShift = 90; }).date, un_date_time(2024, 2, 29, 30));
    EXPECT_EQ(apply([](EntryTemplate& changes) { changes.dayShift = 1; }).date, un_date_time(2024, 3, 1, 30));
    // A date without a time replaces the day and keeps the 0:30.
    EXPECT_EQ(apply([](EntryTemplate& changes) { changes.date = {2025, 1, 2}; }).date, un_date_time(2025, 1, 2, 30));
    EXPECT_EQ(book.Read(id).call.status, 3);
}

} // namespace
