// A long random run of writes and searches, checked against a model that knows nothing of indexes or caches.
#include "rvdb/AccessMgr.h"
#include "rvdb/Collector.h"
#include "rvdb/TextIndexer.h"
#include "support/Printers.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

// Each name as typed, and as it should sort.
const std::map<QString, QString> kNames{{"adams", "ADAMS"}, {"Adam", "ADAM"},       {"Émile", "EMILE"},
                                        {"emile", "EMILE"}, {"de Witt", "DE WITT"}, {"De", "DE"},
                                        {"Zorn", "ZORN"}};
// "tea" begins "team", so whole-word and prefix searches give different results.
const QStringList kWords{"tea", "team", "coffee", "cake"};

// Each change goes to the database first and then to model, a plain map from id to record. The
// expected lists are worked out from the model by filtering and sorting everything, and compared
// with what the collectors and the search return. Any new kind of change must update the model
// too, or the next comparison fails.
class RandomRun : public testing::Test
{
protected:
    // The limit must not be 0, since it is a divisor.
    int Below(std::size_t limit) { return static_cast<int>(random() % limit); }
    QString AnyName() { return std::next(kNames.begin(), Below(kNames.size()))->first; }
    // Needs at least one entry in the model.
    EntryId AnyEntry() { return std::next(model.begin(), Below(model.size()))->first; }

    // Leaves the id and the type alone, so a rewritten address stays an address.
    void Scramble(EntryRecord& record)
    {
        record.address.last = AnyName();
        record.address.first = AnyName();
        record.notes.text = kWords[Below(kWords.size())] + u' ' + kWords[Below(kWords.size())];
        // Three days and three times allow just nine different dates, so many calls tie and the
        // order among equals is tested too.
        record.date = {2024, 1, 1 + Below(3), Below(3)};
        record.call.incoming = Below(2) == 0;
        record.call.status = Below(3);
        record.categories = Below(2) == 0 ? WhoCatSet{category} : WhoCatSet{};
    }

    EntryRecord AnyRecord()
    {
        EntryRecord record = book->NewRecord(Below(3) == 0 ? EntryType::PhoneCall : EntryType::Address);
        Scramble(record);
        return record;
    }

    void ChangeOne(MNDatabase& database)
    {
        MNEntry entry(database);
        // With nothing stored, adding is the only choice. Otherwise 0 adds, 1 deletes and 2
        // rewrites.
        const int action = model.empty() ? 0 : Below(3);
        if (action == 0) {
            entry.Record() = AnyRecord();
        } else {
            ASSERT_OK(entry.Read(AnyEntry(), ReadParts::All, LockMode::Exclusive));
            // Done before a delete as well, so Delete has to clear the index entries of the stored
            // record and not those of the values now in memory.
            Scramble(entry.Record());
        }
        // The model follows after this, because a new entry has its id only once it is written.
        ASSERT_OK(action == 1 ? entry.Delete() : entry.Write());
        if (action == 1)
            model.erase(entry.Id());
        else
            model[entry.Id()] = entry.Record();
    }

    void ChangeMany(MNDatabase& database, int count, Status outcome)
    {
        // Kept so that the model can be set back when the work reports failure, just as the
        // database must undo every change of the transaction.
        const auto before = model;
        const auto work = [&] {
            for (int done = 0; done < count; ++done)
                ChangeOne(database);
            return outcome;
        };
        ASSERT_EQ(database.Transact(work), outcome);
        if (Failed(outcome))
            model = before;
    }

    void AddInBulk(MNDatabase& database)
    {
        std::vector<EntryRecord> records(10);
        std::ranges::generate(records, [&] { return AnyRecord(); });
        // The ids are read from the same records afterwards, so AddEntries has to fill them in.
        ASSERT_OK(database.AddEntries(records));
        for (const EntryRecord& record : records)
            model[record.id] = record;
    }

    void SearchAnew()
    {
        search.ClearSearch();
        SearchCriteria& criteria = search.Criteria();
        if (Below(2) == 0)
            criteria.keyPhrase.ParsePhrase(kWords[Below(kWords.size())], static_cast<MNKeyPhrase::Match>(Below(2)));
        if (Below(3) == 0)
            criteria.categories = {true, static_cast<BooleanOp>(Below(3)), {category}};
        // Gives 1 to 7, one bit for each of the three statuses, so at least one status is wanted.
        if (Below(3) == 0)
            criteria.callStatusMask = 1 + Below(7);
        criteria.customSearch = Below(5) == 0;
        // The name query is filled in each time but may count only while customSearch is on.
        criteria.query.last = "adam*";
        ASSERT_OK(search.Collect());
    }

    bool Matches(const EntryRecord& record) const
    {
        const SearchCriteria& criteria = search.Criteria();
        const MNKeyPhrase& phrase = criteria.keyPhrase;
        const auto isWanted = [&](const QString& word) {
            return phrase.Matching() == MNKeyPhrase::Match::WholeWords ? word == phrase.Text()
                                                                       : word.startsWith(phrase.Text());
        };
        // There is just one category, so And and Or both ask for records that have it, and Not for
        // those without. The status mask applies to calls alone: 5, binary 101, lets 0 and 2
        // through. A custom search leaves out calls, which have no such name to match.
        return std::ranges::any_of(record.notes.text.split(u' '), isWanted) &&
               (!criteria.categories.restricted ||
                record.categories.IsEmpty() == (criteria.categories.op == BooleanOp::Not)) &&
               (record.IsAddress() || (criteria.callStatusMask >> record.call.status & 1) != 0) &&
               (!criteria.customSearch || (record.IsAddress() && kNames.at(record.address.last).startsWith("ADAM")));
    }

    std::vector<EntryId> Expected(const auto& isListed, const auto& sortKey) const
    {
        std::vector<EntryId> ids;
        for (const auto& [id, record] : model) {
            if (isListed(record) && Matches(record))
                ids.push_back(id);
        }
        // The ids come out of the map in ascending order and the stable sort keeps that among
        // equal keys, so "Émile" and "emile", both sorted as EMILE, must be listed by id.
        std::ranges::stable_sort(ids, {}, [&](EntryId id) { return sortKey(model.at(id)); });
        return ids;
    }

    void Compare(MNEntryCollector& list, const std::vector<EntryId>& expected)
    {
        ASSERT_EQ(list.Count(), std::ssize(expected));
        for (int position = 0; position < std::ssize(expected); ++position)
            ASSERT_EQ(list.KeyAtPosition(position).Entry(), expected[position]);
        if (expected.empty())
            return;
        // One random position is checked the other way round, from entry to key to position, and
        // its whole record is compared as read through the list.
        const int position = Below(expected.size());
        ASSERT_EQ(list.PositionOfKey(list.KeyOf(expected[position]).value()), position);
        ASSERT_TRUE(list.ReadPage(position, 1).at(0).entry.Record() == model.at(expected[position]));
    }

    void CompareAll()
    {
        const auto byName = [](const EntryRecord& record) {
            return std::pair(kNames.at(record.address.last), kNames.at(record.address.first));
        };
        const auto byDate = [](const EntryRecord& record) { return record.date.Bits(); };
        Compare(names, Expected(std::mem_fn(&EntryRecord::IsAddress), byName));
        Compare(
            incoming,
            Expected([](const EntryRecord& record) { return record.IsPhoneCall() && record.call.incoming; }, byDate));

        // Search results hold addresses and calls together, in the order of their ids.
        const std::vector<EntryId> all =
            Expected([](const EntryRecord&) { return true; }, std::mem_fn(&EntryRecord::id));
        ASSERT_THAT(search.Entries(), testing::ElementsAreArray(all));
    }

    TestDatabase book;
    // A second login to the same data. Changes written here have to reach the search and the
    // lists, which belong to book.
    const std::unique_ptr<MNDatabase> elsewhere = book.Login("Public");
    const WhoCatId category = book.AddItem(WhoCatKind::PersonalCatName, "Red");
    MNAccessMgr search{book.Database()};
    // Both lists are built on search, so its criteria narrow them as well.
    MNEntryCollector names{IndexId::Name, search};
    MNPhoneCallCollector incoming{search, CallDirection::Incoming};
    std::map<EntryId, EntryRecord> model;
    // Left with its default seed, so each run draws the same numbers and a failing step can be
    // repeated.
    std::mt19937 random;
};

TEST_F(RandomRun, AgreesWithTheModelOnOrderRankAndMembership)
{
    RVTextIndexerFunctor unattended;
    // An ASSERT in a helper returns from that helper alone, so the loop has to look for the
    // failure itself.
    for (int step = 0; step < 600 && !HasFatalFailure(); ++step) {
        SCOPED_TRACE(step);
        MNDatabase& writer = Below(2) == 0 ? book.Database() : *elsewhere;
        // Out of 100: 60 single changes, 10 transactions kept and 5 cancelled, 2 bulk additions, 5
        // index builds, 1 reopening and 17 new searches.
        const int dice = Below(100);
        if (step == 500)
            ChangeMany(*elsewhere, 4500, Status::Ok); // more than the change log keeps
        else if (dice < 60)
            ChangeOne(writer);
        else if (dice < 75)
            ChangeMany(writer, 1 + Below(20), dice < 70 ? Status::Ok : Status::Cancelled);
        else if (dice < 77)
            AddInBulk(writer);
        else if (dice < 82)
            ASSERT_OK(writer.BuildTextIndex(unattended));
        else if (dice < 83)
            ASSERT_OK(book->Open());
        else
            SearchAnew();
        // Skipped a third of the time, so that several changes can pile up before the lists have
        // to catch up.
        if (Below(3) != 0)
            CompareAll();
    }
}

} // namespace
