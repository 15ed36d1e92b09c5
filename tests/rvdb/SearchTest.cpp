/*
 * Covers finding and ordering entries: sorted lists, word search with and without the text index,
 * the custom form, categories, saved searches and phone lookup. The tests change the criteria of
 * one shared search object, collect, and compare the resulting set. Each collected set is checked
 * against the test of single entries, so the bulk and the single path cannot drift apart. Several
 * cases expect the same hits from a slow and a fast route, such as an unindexed scan and an index.
 * Text is folded before comparison, so case and accents do not matter.
 */
#include "rvdb/AccessMgr.h"
#include "rvdb/Collector.h"
#include "rvdb/PhoneLookup.h"
#include "rvdb/TextIndexer.h"
#include "support/Printers.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using enum MNKeyPhrase::Match;

// Cancels at the first check, so only work done before that check can remain.
struct Cancelling : RVTaskFeedbackProtocol
{
    Status CheckCancel() override { return Status::Cancelled; }
};

class Searches : public testing::Test
{
protected:
    // Also checks that the test of a single entry agrees.
    MNEntrySet Found()
    {
        EXPECT_OK(search.Collect());
        // Goes over all entries and not just the hits, so a missed entry shows as well as a wrong
        // one.
        for (const EntryId id : book->EntriesOfKind(EntryKind::Any))
            EXPECT_EQ(search.Admits(book.Read(id)), search.Entries().Contains(id));
        return search.Entries();
    }

    // Nicknames serve as labels here: they take no part in the sort keys, so each list reads as a
    // string of letters.
    QStringList Listed(IndexId index)
    {
        QStringList names;
        MNEntryCollector list(index, search);
        for (const CollectedEntry& row : list.ReadPage(0, list.Count()))
            names << row.entry.Record().address.nickname;
        return names;
    }

    TestDatabase book;
    MNAccessMgr search{book.Database()};
    // A reference into search, so a change made here applies to the next Collect. It must be
    // declared after search.
    SearchCriteria& criteria = search.Criteria();
    RVTextIndexerFunctor unattended;
};

TEST_F(Searches, AddressesSortByTheFirstFieldTheyHave)
{
    const auto add = [&](const char* nickname, const char* last, const char* first, const char* company,
                         const char* zip, un_date_time date) {
        book.AddAddress(last, first, [&](EntryRecord& record) {
            record.address.nickname = nickname;
            record.address.company = company;
            record.address.work.zip = zip;
            record.date = date;
        });
    };
    add("a", "östberg", "Al", "Acme", "30000", {});
    add("b", "", "Pat", "", "20000", {2024, 1, 2});
    add("c", "", "", "Bolt", "", {2024, 1, 1});
    add("d", "", "", "", "10000", {});
    add("e", "Ost", "Zed", "Zinc", "20000", {2024, 1, 2});
    book.AddCall("Not an address");

    // The name key is the last name, else the first name, else the company. That gives nothing for
    // d, then BOLT, OST, OSTBERG and PAT. The company order falls back in the same way, which puts
    // b between Bolt and Zinc as PAT.
    EXPECT_EQ(Listed(IndexId::Name).join(""), "dceab");
    EXPECT_EQ(Listed(IndexId::Company).join(""), "dacbe");
    // Equal zips are ordered by name: e (OST) comes before b (PAT). In the date order below,
    // entries without a date come last.
    EXPECT_EQ(Listed(IndexId::Zip).join(""), "cdeba");
    EXPECT_EQ(Listed(IndexId::FollowUp).join(""), "cebda");

    MNEntryCollector names(IndexId::Name, search);
    // A key that matches nothing leads to the first one after it, so OSTB finds OSTBERG. Past the
    // end the position equals the count, 5.
    EXPECT_EQ(names.KeyAtPosition(names.PositionOfKey(MNKey::FromText("ostb"))).GetData(), "OSTBERG");
    EXPECT_EQ(names.PositionOfKey(MNKey::FromText("q")), 5);
    MNEntryCollector dates(IndexId::FollowUp, search);
    // The two bounds enclose a whole day. The time in the lower one is ignored, or the entries of
    // 2 January, which have no time, would be missed.
    EXPECT_EQ(dates.EntriesBetween(MNKey::FromDate({2024, 1, 2, 600}), MNKey::FromDateReverse({2024, 1, 2})).Count(),
              2);
}

// The entry that Previous starts from has just been deleted, so the list must go on from its
// former place. The two equal names show that the place is more than the name: neither may be
// skipped or repeated.
TEST_F(Searches, AWalkGoesOnWhileItsEntriesAreDeleted)
{
    for (const char* name : {"B", "A", "A", "C"})
        book.AddAddress(name);
    MNEntryCollector list(IndexId::Name, search);
    MNEntry entry(book.Database());
    QString walked;
    for (bool more = list.Last(entry); more; more = list.Previous(entry)) {
        walked += entry.Record().address.last;
        ASSERT_OK(entry.Delete());
    }
    EXPECT_EQ(walked, "CBAA");
}

TEST_F(Searches, WordsAreOnlyTextWithOrWithoutTheIndex)
{
    // The control character \x7F is dropped and does not split a word, so "marmalade" is found
    // whole. The long run of spaces puts these words far into the note.
    const EntryId ada = book.AddAddress("O'Brien", "Zoë", [](EntryRecord& record) {
        record.notes.text = QString(2000, u' ') + "100% sure AND mar\x7Fmalade";
        record.address.phones[0].number = "2125551234";
    });
    const EntryId call = book.AddCall("Brie near_by", [](EntryRecord& record) {
        record.call.phone = {"0005550199", "", "", 0, false};
        record.custom[3] = "Ærøskøbing";
    });
    const EntryId cafe = book.AddAddress("Café", "", [](EntryRecord& record) {
        record.address.work.city = "Zu\x7Frich";
        record.address.home.lines[1] = "ＦＵＬＬ width";
        record.address.phones[5] = {"+44 20-7946", "77", "", 0, true};
    });
    const EntryId task = book.Add(EntryType::Task, [](EntryRecord& record) {
        record.other.subject = "Call Brie";
        record.address.last = "Hidden"; // an address field, which a task does not have
    });
    // Words match in any order, and all of them must occur. Search operators and wildcards are
    // plain text: OR is a word that no entry has, while NEAR(by, brie) is three words that "Brie
    // near_by" contains. Phone numbers are found whole, without the area code, or split at their
    // separators.
    const struct
    {
        const char* phrase;
        MNKeyPhrase::Match match;
        MNEntrySet expected;
    } cases[] = {
        {"ZOE o'brien", WholeWords, {ada}},
        {"brie", WholeWords, {call, task}},
        {"brie", WordBeginnings, {ada, call, task}},
        {"hidden", WordBeginnings, {}},
        {"cafe", WholeWords, {cafe}},
        {"CAFÉ zurich", WholeWords, {cafe}},
        {"zu", WholeWords, {}},
        {"full wid", WordBeginnings, {cafe}},
        {"aeroskobing", WholeWords, {call}},
        {"aero", WordBeginnings, {call}},
        {"555 0199", WholeWords, {call}},
        {"0005550199", WholeWords, {call}},
        {"20 7946 77", WholeWords, {cafe}},
        {"212", WordBeginnings, {ada}},
        {"rien", WordBeginnings, {}},
        {"marmalade", WholeWords, {ada}},
        {"555-1234", WholeWords, {ada}},
        {"and", WholeWords, {ada}},
        {"zoe OR brie", WholeWords, {}},
        {"zoe NOT brie", WholeWords, {}},
        {"NEAR(by, brie)", WholeWords, {call}},
        {"\"100%\" ^sure* -zoe", WholeWords, {ada}},
        {"b_ie", WordBeginnings, {}},
        {"text:zoe'; DROP TABLE entries; --", WordBeginnings, {}},
    };
    // The first round runs with all four entries still waiting for the index, the second with
    // none. The expected sets are the same, so the index may change the speed but not the hits.
    for (const int pending : {4, 0}) {
        EXPECT_EQ(book->GetTextIndexState(), pending);
        for (const auto& test : cases) {
            ASSERT_TRUE(criteria.keyPhrase.ParsePhrase(test.phrase, test.match));
            EXPECT_EQ(Found(), test.expected) << test.phrase;
        }
        ASSERT_OK(book->BuildTextIndex(unattended));
    }
    // Nothing but marks leaves no word to look for, and the phrase is rejected.
    EXPECT_FALSE(criteria.keyPhrase.ParsePhrase(" \"*%_ ", WholeWords));

    // Searched again, a phrase tests only the entries changed since, and forgets those deleted.
    MNKeyPhrase phrase;
    ASSERT_TRUE(phrase.ParsePhrase("brie", WordBeginnings));
    ASSERT_OK(phrase.Search(book.Database()));
    book.Modify(ada, [](EntryRecord& record) { record.address.last = "Quill"; });
    book.Modify(cafe, [](EntryRecord& record) { record.notes.text = "Brie"; });
    MNEntry entry(book.Database());
    ASSERT_OK(entry.Read(task, ReadParts::All, LockMode::Exclusive));
    ASSERT_OK(entry.Delete());
    ASSERT_OK(phrase.Search(book.Database()));
    // ada lost the word, cafe gained it and task is gone, while call was not touched and must be
    // kept from the first search.
    EXPECT_EQ(phrase.Results(), (MNEntrySet{call, cafe}));
}

TEST_F(Searches, CancellingKeepsTheOldSetAndTheIndexerResumes)
{
    std::vector<EntryRecord> records(2500, book->NewRecord(EntryType::Address));
    // Only the last record can match, so a search that stopped early could not have found it.
    // AddEntries also fills in the ids, which the end of the test uses.
    records.back().address.last = "Quill";
    ASSERT_OK(book->AddEntries(records));
    Cancelling cancelling;

    criteria.keyPhrase.ParsePhrase("quill", WholeWords);
    EXPECT_EQ(search.Collect(cancelling), Status::Cancelled);
    // Still the full set from before: a cancelled search must not leave a partial result behind.
    EXPECT_EQ(search.GetCount(), 2500);

    EXPECT_EQ(book->BuildTextIndex(unattended, cancelling), Status::Cancelled);
    // Neither 0 nor 2500: some entries were indexed before the cancel took effect, and that part
    // is kept for the next run.
    EXPECT_THAT(book->GetTextIndexState(), testing::Optional(testing::AllOf(testing::Gt(0), testing::Lt(2500))));
    ASSERT_OK(book->BuildTextIndex(unattended));
    ASSERT_OK(search.Collect());
    EXPECT_EQ(search.Entries(), MNEntrySet{records.back().id});
}

TEST_F(Searches, TheIndexerWaitsForAnotherUsers)
{
    struct Waiting : RVTextIndexerFunctor
    {
        // Letting go of the lock from within the first notice is what allows the indexer to
        // continue; otherwise it would go on waiting.
        void Notify(Event event) override
        {
            events.push_back(event);
            othersTurn.Release();
        }
        std::vector<Event> events;
        RecordLock othersTurn;
    } waiting;
    const auto other = book.Login("Public");
    // Must be held before the build starts, or there would be nothing to wait for.
    waiting.othersTurn = other->Lock(LockId::TextIndex, LockMode::Exclusive);
    ASSERT_OK(book->BuildTextIndex(waiting));
    EXPECT_THAT(waiting.events, testing::ElementsAre(Waiting::Event::CannotStart, Waiting::Event::Resumed));
}

TEST_F(Searches, TheCustomForm)
{
    const EntryId ada = book.AddAddress("Müller", "Ada", [](EntryRecord& record) {
        // City and state have to match within one address. Boston and MA are the work address and
        // Salem is the home one, so "salem" with "MA" finds nothing.
        record.address.work = {{"1 Main St"}, "Boston", "MA", "02134-1000", ""};
        record.address.home.city = "Salem";
        record.address.emails[2].address = "ada@example.com";
        record.address.phones[1] = {"2125551234", "12", "", 0, false};
        record.custom[11] = "50%_off";
        record.date = {2024, 5, 1};
        record.notes.text = QString(3000, u'.') + "[likes] tea";
    });
    book.AddAddress("Mull", "Bob", [](EntryRecord& record) { record.address.home.zip = "90210"; });
    book.AddCall("Müller");

    using Fill = void (*)(CustomQuery&);
    // A field must match as a whole unless it has * or ?, so "muller" does not find Mull. The
    // characters _ and % stand for themselves. A zip bound covers longer codes, as 02134 does
    // 02134-1000, while 90210 lies just above 90209. The call is never a hit, as the form finds
    // only addresses here.
    const std::pair<Fill, int> cases[] = {
        {[](CustomQuery& q) { q.last = "muller"; }, 1},
        {[](CustomQuery& q) { q.last = "*"; }, 2},
        {[](CustomQuery& q) { q.last = "m?ll*", q.first = "A*a"; }, 1},
        {[](CustomQuery& q) { q.last = "m_ll%"; }, 0},
        {[](CustomQuery& q) { q.city = "salem"; }, 1},
        {[](CustomQuery& q) { q.city = "salem", q.state = "MA"; }, 0},
        {[](CustomQuery& q) { q.zipFrom = "02134"; }, 1},
        {[](CustomQuery& q) { q.zipFrom = "021??", q.zipTo = "02134"; }, 1},
        {[](CustomQuery& q) { q.zipFrom = "0*", q.zipTo = "9*"; }, 2},
        {[](CustomQuery& q) { q.zipFrom = "03000", q.zipTo = "90209"; }, 0},
        {[](CustomQuery& q) { q.email = "*@EXAMPLE.com"; }, 1},
        {[](CustomQuery& q) { q.phone = "555-1234", q.extension = "12"; }, 1},
        {[](CustomQuery& q) { q.phone = "(212) *"; }, 1},
        {[](CustomQuery& q) { q.phone = "--"; }, 0},
        {[](CustomQuery& q) { q.custom[11] = "50%_off"; }, 1},
        {[](CustomQuery& q) {
             q.followUp = {2024, 5, 1, 0};
         },
         1},
        {[](CustomQuery& q) { q.note = "[LIKES] t"; }, 1},
    };
    criteria.customSearch = true;
    for (const auto& [fill, hits] : cases) {
        // Each case starts from an empty form, since the functions set only the fields they need.
        criteria.query = {};
        fill(criteria.query);
        const MNEntrySet found = Found();
        EXPECT_EQ(found.Count(), hits) << criteria.ToJson().toStdString();
        // Every case with a hit is written so that Ada is among them.
        EXPECT_EQ(found.Contains(ada), hits > 0);
    }
}

TEST_F(Searches, EachRowOfAScanReplacesAllOfTheOneBefore)
{
    // One record receives row after row, so a shorter, empty or non-ASCII text must leave nothing of the last.
    for (const char* last : {"Mullerton", "Mull", "", "Müll", "Mu"})
        book.AddAddress(last, "Ada");
    criteria.customSearch = true;
    // "mull" must hit Mull and Müll, which fails if the rest of Mullerton stays in the record.
    // "m*" would give 5 if the empty name kept the text before it.
    const std::pair<const char*, int> cases[] = {{"mull", 2}, {"mu", 1}, {"m*", 4}, {"*ll", 2}};
    for (const auto& [pattern, hits] : cases) {
        criteria.query.last = pattern;
        EXPECT_EQ(Found().Count(), hits) << pattern;
    }
}

TEST_F(Searches, ALastNameIsLookedUpInTheNameOrderWithTheHitsOfAScan)
{
    // Ten entries get the names below and two more are special cases; the other 288 have no last
    // name and must never be hits.
    std::vector<EntryRecord> records(300, book->NewRecord(EntryType::Address));
    const char* lasts[] = {"Bolt", " bolton", "Böll", "Bøl", "", "Ærø", "Aero", "B", "Abbot", "Bo\x01lt"};
    for (std::size_t row = 0; row < std::size(lasts); ++row)
        records[row].address.last = lasts[row];
    records[4].address.first = "Bob";     // a name key that begins with the first name
    records[10].address.company = "Bolt"; // and one that begins with the company
    // A task holding a last name it does not use; it must not count as a hit for "bolt*".
    records[11].type = EntryType::Task;
    records[11].address.last = "Bolt";
    ASSERT_OK(book->AddEntries(records));
    const WhoCatId friends = book.AddItem(WhoCatKind::PersonalCatName, "Friends");
    book.Modify(records[0].id, [&](EntryRecord& record) { record.categories.Set(friends); });

    // The hits of all entries, and of the one friend, whom a scan tests by itself.
    const std::tuple<const char*, int, int> cases[] = {
        {"bo*", 5, 1}, {"B*", 6, 1},      {"bol", 1, 0}, {"bolt*", 2, 1}, {"b?l*", 4, 1}, {"ae*", 2, 0},
        {"ÆRØ", 2, 0}, {"bo\x01*", 1, 0}, {"zz*", 0, 0}, {"b*n", 1, 0},   {"a*", 3, 0},
    };
    criteria.customSearch = true;
    for (const bool onlyFriends : {false, true}) {
        criteria.categories = {.restricted = onlyFriends, .selection = {friends}};
        for (const auto& [pattern, hits, friendHits] : cases) {
            criteria.query.last = pattern;
            EXPECT_EQ(Found().Count(), onlyFriends ? friendHits : hits) << pattern;
        }
    }
}

TEST_F(Searches, CategoriesWithGroupsAndTheDefaultSearch)
{
    const WhoCatId red = book.AddItem(WhoCatKind::PersonalCatName, "Red");
    const WhoCatId blue = book.AddItem(WhoCatKind::PersonalCatName, "Blue");
    const WhoCatId warm = book.AddItem(WhoCatKind::PersonalCatGroup, "Warm");
    ASSERT_OK(book->WhoCat().AddMember(warm, red));
    const auto add = [&](const WhoCatSet& items) {
        return book.AddAddress("X", "", [&](EntryRecord& record) { record.categories = items; });
    };
    const EntryId none = add({}), onlyRed = add({red}), onlyBlue = add({blue}), both = add({red, blue});

    const auto found = [&](const WhoCatCriteria& categories) {
        criteria.categories = categories;
        return Found();
    };
    // A group stands for its members: Warm contains Red, so asking for Warm finds the entries
    // marked red, and Warm with Blue finds only the entry that has both.
    EXPECT_EQ(found({true, BooleanOp::Or, {warm}}), MNEntrySet({onlyRed, both}));
    EXPECT_EQ(found({true, BooleanOp::And, {warm, blue}}), MNEntrySet({both}));
    EXPECT_EQ(found({true, BooleanOp::Not, {red}}), MNEntrySet({none, onlyBlue}));

    // With no categories chosen, the default search applies. It hides only the entry whose sole
    // category is left out; one without categories stays, and so does one that also has Red.
    ASSERT_OK(book->WhoCat().SetDefaultSearch(WhoCatSort::Category, {red, warm}));
    EXPECT_EQ(found({}), MNEntrySet({none, onlyRed, both}));
    // A category created after the default search was set is not hidden by it. The set takes in
    // the new entry without being collected again.
    const EntryId later = add({book.AddItem(WhoCatKind::PersonalCatName, "Green")});
    EXPECT_TRUE(search.Entries().Contains(later));
}

TEST_F(Searches, AreSavedRememberedAndFixed)
{
    const EntryId ada = book.AddAddress("Quill");
    const EntryId bob = book.AddAddress("Reed");
    // Category 700 is not created by this test, yet it has to come back unchanged from the saved
    // search.
    criteria = {0x48, 0x0F, 3, 1, 9, {}, {true, BooleanOp::Not, {{WhoCatKind::SharedCatName, 700}}}, {}, true, {}};
    criteria.keyPhrase.ParsePhrase("quill \"", WholeWords);
    criteria.query.custom[3] = "*";
    ASSERT_OK(search.SaveSearch("it's mine"));
    // Saving under a name and remembering as the last search are separate. This is why the search
    // can still be applied below after the saved one is deleted.
    EXPECT_FALSE(search.HasLastSearch());
    search.RememberSearch();

    MNAccessMgr other(book.Database());
    ASSERT_OK(other.LoadSearch("it's mine"));
    EXPECT_TRUE(other.Criteria() == criteria);
    ASSERT_OK(MNAccessMgr::DeleteSavedSearch(book.Database(), "it's mine"));
    EXPECT_EQ(other.LoadSearch("it's mine"), Status::NotFound);
    other.ClearSearch();
    EXPECT_FALSE(other.Criteria().IsRestricted());
    ASSERT_OK(other.ApplyLastSearch());
    EXPECT_EQ(other.Entries(), MNEntrySet{ada});

    // The id that belongs to no entry is dropped. From here on the set is fixed, so the new Quill
    // does not join, although it fits the search applied before.
    other.SetEntries({bob, bob + 100});
    book.AddAddress("Quill");
    EXPECT_EQ(other.Entries(), MNEntrySet{bob});
}

TEST_F(Searches, PhoneNumbersExactAndNear)
{
    const auto add = [&](const char* number) {
        return book.AddAddress("X", "", [&](EntryRecord& record) {
            // The same number stands in two rows, yet the lookup must report the entry once.
            record.address.phones[0].number = record.address.phones[3].number = number;
        });
    };
    const EntryId high = add("2125559999"), low = add("2125550000");
    add("2125560000");
    const auto find = [&](const char* number, PhoneMatching matching) {
        PhoneRow phone;
        phone.number = number;
        std::vector<EntryId> entries;
        for (const PhoneMatch& match : RvdbFindPhoneNumber(book.Database(), phone, matching))
            entries.push_back(match.entry);
        return entries;
    };
    EXPECT_THAT(find("2125559999", PhoneMatching::Exact), testing::ElementsAre(high));
    // Near takes numbers that share the leading digits 212555 and orders them by number, so low
    // comes first although it was added later. 2125560000 differs in the sixth digit and is left
    // out.
    EXPECT_THAT(find("2125551234", PhoneMatching::Near), testing::ElementsAre(low, high));
    // Clearing the phones must also remove them from what the lookup searches.
    book.Modify(high, [](EntryRecord& record) { record.address.phones = {}; });
    EXPECT_THAT(find("2125559999", PhoneMatching::Exact), testing::IsEmpty());
}

} // namespace
