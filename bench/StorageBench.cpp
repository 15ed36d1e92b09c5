// The storage engine with a million addresses: lists, opening, the word search, bulk adds and memory.
#include "Probes.h"
#include "SampleBook.h"
#include "Targets.h"
#include "rvdb/AccessMgr.h"
#include "rvdb/Collector.h"
#include "rvdb/store/Store.h"
#include "sample/SampleData.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <random>

using namespace std::chrono_literals;

namespace {

constexpr int kPageRows = 40;
constexpr int kBulkEntries = 100'000;

// Changes `search` in place. List depends on that, because its collector is built on the same
// object.
void SearchFor(MNAccessMgr& search, const QString& word)
{
    search.Criteria().keyPhrase.ParsePhrase(word, MNKeyPhrase::Match::WholeWords);
    Require(search.Collect());
}

// An open address list; the arguments are its number of addresses and whether a search leaves ten of them.
struct List
{
    // Runs before the timed loop, so opening, searching and drawing keys cost the benchmarks
    // nothing. The search has to come before the count and the keys, which then cover only what it
    // leaves: with ten hits, positions run from 0 to 9 and the thousand keys repeat those ten.
    explicit List(const benchmark::State& state) : database(OpenSample(static_cast<int>(state.range(0))))
    {
        if (state.range(1) != 0)
            SearchFor(search, kSampleRareWord);
        count = collector.Count();
        for (MNKey& key : keys)
            key = collector.KeyAtPosition(AnyPosition());
    }

    // Needs a `count` above zero, as the remainder is taken by it. The result is from 0 to count -
    // 1.
    int AnyPosition() { return static_cast<int>(random() % count); }
    const MNKey& AnyKey() { return keys[random() % keys.size()]; }

    // The order of these members matters: the search is built on the database and the collector on
    // the search, and they are destroyed in reverse.
    std::unique_ptr<MNDatabase> database;
    MNAccessMgr search{*database};
    MNEntryCollector collector{IndexId::Name, search};
    int count = 0;
    // Seeded by default, so each List draws from the same sequence of random numbers.
    std::minstd_rand random;
    std::array<MNKey, 1000> keys;
};

// Times two calls in one: the rank of a random key, then the page of 40 rows from that rank on.
// RankOfKey times the first alone, so the difference between them is roughly the page.
void SeekPage(benchmark::State& state)
{
    List list(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(list.collector.ReadPage(list.collector.PositionOfKey(list.AnyKey()), kPageRows));
}

void RankOfKey(benchmark::State& state)
{
    List list(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(list.collector.PositionOfKey(list.AnyKey()));
}

void NthKey(benchmark::State& state)
{
    List list(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(list.collector.KeyAtPosition(list.AnyPosition()));
}

void CountEntries(benchmark::State& state)
{
    List list(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(list.collector.Count());
}

// Opens the same object again in each iteration and builds a new search and collector, so nothing
// these two hold carries over from one iteration to the next.
void OpenFirstPage(benchmark::State& state)
{
    const auto database = OpenSample(kLargeBook);
    for (auto _ : state) {
        Require(database->Open());
        MNAccessMgr search(*database);
        benchmark::DoNotOptimize(MNEntryCollector(IndexId::Name, search).ReadPage(0, kPageRows));
    }
}

void BareIds(benchmark::State& state)
{
    const auto database = OpenSample(kLargeBook);
    for (auto _ : state)
        BareIdScan(*database);
}

void WordSearch(benchmark::State& state, MNDatabase& database, const char* word)
{
    MNAccessMgr search(database);
    for (auto _ : state) {
        SearchFor(search, word);
        state.counters["hits"] = search.GetCount();
    }
}

void IndexedWordSearch(benchmark::State& state)
{
    // The temporary database lives until WordSearch returns, since it is destroyed only at the end
    // of the full statement.
    WordSearch(state, *OpenSample(kLargeBook), kSampleCommonWord);
}

// A word search reads all of these.
std::string LikeInSearchedColumns()
{
    QStringList columns{"salutation", "first_name", "initial", "last_name", "nickname", "title", "company"};
    for (const char* place : {"work", "home"}) {
        for (const char* field : {"line1", "line2", "line3", "city", "state", "zip", "country"})
            columns << QString("%1_%2").arg(place, field);
    }
    for (int row = 1; row <= kEmailRows; ++row)
        columns << QString("email%1").arg(row);
    for (int row = 1; row <= kPhoneRows; ++row)
        columns << QString("phone%1_number").arg(row) << QString("phone%1_extension").arg(row);
    columns << "call_party"
            << "call_number"
            << "call_extension"
            << "subject";
    for (int field = 1; field <= kCustomFields; ++field)
        columns << QString("custom%1").arg(field);
    columns << "notes_head"
            << "notes_tail";
    // Join puts the operator only between names, so the last one gets its own: columns a and b
    // give `a LIKE ?1 OR b LIKE ?1`. The numbered parameter is the same everywhere, so a single
    // bind fills in every column.
    return "SELECT count(*) FROM entries WHERE " + columns.join(" LIKE ?1 OR ").toStdString() + " LIKE ?1";
}

void BareLike(benchmark::State& state, const MNDatabase& database, const char* word)
{
    const SQLite::Database sql = BareConnection(database);
    SQLite::Statement hits(sql, LikeInSearchedColumns());
    hits.bind(1, std::string("%") + word + '%');
    for (auto _ : state) {
        hits.executeStep();
        state.counters["hits"] = hits.getColumn(0).getInt();
        // The statement is prepared once. Without the reset the next step would not start the
        // count over; the bound pattern survives it.
        hits.reset();
    }
}

void BareLikeScan(benchmark::State& state)
{
    BareLike(state, *OpenSample(kLargeBook), kSampleCommonWord);
}

void BareWordIndex(benchmark::State& state)
{
    const SQLite::Database sql = BareConnection(*OpenSample(kLargeBook));
    SQLite::Statement hits(sql, "SELECT rowid FROM words(?)");
    hits.bind(1, '"' + QString(kSampleCommonWord).toUpper().toStdString() + "\" ");
    for (auto _ : state) {
        int count = 0;
        while (hits.executeStep())
            benchmark::DoNotOptimize(++count);
        hits.reset();
        state.counters["hits"] = count;
    }
}

// Every entry is yet to be indexed.
void WordSearchAfterImport(benchmark::State& state)
{
    // The book is opened before WordSearch enters its loop, so the import itself is not timed.
    // This one and its baseline are registered by kAfterImport instead of BENCHMARK.
    WordSearch(state, *OpenImported(kBulkEntries), kSampleRareWord);
}

void BareLikeAfterImport(benchmark::State& state)
{
    BareLike(state, *OpenImported(kBulkEntries), kSampleRareWord);
}

void SelectAll(benchmark::State& state)
{
    const auto database = OpenSample(kLargeBook);
    MNAccessMgr search(*database);
    MNEntryCollector collector(IndexId::Name, search);
    RecordReads reads(*database);
    for (auto _ : state) {
        const MNEntrySet all = collector.EntriesBetween();
        for (const EntryKind kind : {KindOf(EntryType::Address), KindOf(EntryType::PhoneCall), EntryKind::Recurring})
            benchmark::DoNotOptimize(all.CountIn(database->EntriesOfKind(kind)));
    }
    // Taken once after the loop and not divided by the iterations. kTargets allows 0, so a single
    // read counted here already misses the target.
    state.counters["reads"] = reads.Count();
}

// The records are generated before the clock starts, so the manual time covers AddEntries alone,
// without opening the scratch database or making up the data. Without `timed` the result is just a
// filled database, as BareInserts needs.
std::unique_ptr<MNDatabase> FilledScratch(benchmark::State* timed = nullptr)
{
    auto database = OpenScratch();
    SampleEntries sample(*database, kBulkEntries);
    std::vector<EntryRecord> records(kBulkEntries);
    std::ranges::generate(records, [&] { return sample.NextAddress(); });

    const auto start = std::chrono::steady_clock::now();
    Require(database->AddEntries(records));
    if (timed)
        timed->SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return database;
}

void BulkAdd(benchmark::State& state)
{
    for (auto _ : state)
        FilledScratch(&state);
}

// The rows that adding the entries wrote, inserted again by bare SQLite.
void BareInserts(benchmark::State& state)
{
    // The scratch database is filled once, ahead of the loop, and that is not timed. Each
    // iteration then inserts into a new database, whose opening PauseTiming keeps out of the
    // result.
    const WrittenRows rows(*FilledScratch());
    for (auto _ : state) {
        state.PauseTiming();
        const auto database = OpenScratch();
        state.ResumeTiming();
        rows.InsertInto(*database);
    }
}

double HeapInMiB()
{
    // Bytes in use from malloc's arenas plus those in blocks it mapped separately, divided by
    // 1,048,576: 62,914,560 bytes are 60 MiB.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void ListMemory(benchmark::State& state)
{
    // Opened and dropped once first, so that whatever the first opening leaves allocated is
    // already part of `before`.
    OpenSample(kLargeBook);
    for (auto _ : state) {
        const double before = HeapInMiB();
        const auto database = OpenSample(kLargeBook);
        MNAccessMgr search(*database);
        MNEntryCollector collector(IndexId::Name, search);
        // Reads a hundred pages spread evenly over the list, from rows 0, 10,000, 20,000 and so on
        // up to 990,000, which makes 4,000 rows.
        for (int first = 0; first < kLargeBook; first += kLargeBook / 100)
            benchmark::DoNotOptimize(collector.ReadPage(first, kPageRows));
        // Taken while the database, search and collector still exist; once their scope ends, the
        // memory they free would be missing from the difference.
        state.counters["MiB"] = HeapInMiB() - before;
    }
}

void EveryList(benchmark::internal::Benchmark* benchmark)
{
    // Four runs of each benchmark, named like SeekPage/1000/0: the book's size, then whether a
    // search is made. AgainstSmallBook builds the same names.
    benchmark->ArgsProduct({{kSmallBook, kLargeBook}, {0, 1}})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(SeekPage)->Apply(EveryList);
BENCHMARK(RankOfKey)->Apply(EveryList);
BENCHMARK(NthKey)->Apply(EveryList);
BENCHMARK(CountEntries)->Apply(EveryList);
BENCHMARK(OpenFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BareIds)->Unit(benchmark::kMillisecond);
BENCHMARK(IndexedWordSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BareLikeScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BareWordIndex)->Unit(benchmark::kMillisecond);
// Close to its target: the two take turns, so that a busy moment slows both alike, and of each the fastest of twenty
// counts. On fifteen cores busy with other builds and tests, ten runs in a row read 0.83 to 0.90 x; three repetitions
// of each one after the other had read 0.68 and 0.78 x in two runs there, for the scan alone took 385 or 437 ms.
const Turns kAfterImport{
    20, {{"WordSearchAfterImport", WordSearchAfterImport, {}}, {"BareLikeAfterImport", BareLikeAfterImport, {}}}};
BENCHMARK(SelectAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BulkAdd)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BareInserts)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(ListMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

Ratio AgainstSmallBook(const std::string& work, const std::string& benchmark, bool searched)
{
    const auto at = [&](int addresses) {
        return benchmark + "/" + std::to_string(addresses) + (searched ? "/1" : "/0");
    };
    // For SeekPage with a search this compares SeekPage/1000000/1 with SeekPage/1000/1. The large
    // book may take twice as long, or any multiple while it stays under 1 ms.
    return {work + (searched ? ", 10 hits" : "") + ", against 1,000 entries", at(kLargeBook), at(kSmallBook), 2, 1ms};
}

// The names must match those that TargetReporter keeps, function and arguments only. A ratio whose
// name matches no run is left out of the report and does not count as a miss.
const Targets kTargets{
    AgainstSmallBook("seek and read a page", "SeekPage", false),
    AgainstSmallBook("seek and read a page", "SeekPage", true),
    AgainstSmallBook("rank of a key", "RankOfKey", false),
    AgainstSmallBook("rank of a key", "RankOfKey", true),
    AgainstSmallBook("n-th key", "NthKey", false),
    AgainstSmallBook("n-th key", "NthKey", true),
    AgainstSmallBook("count", "CountEntries", false),
    AgainstSmallBook("count", "CountEntries", true),
    Ratio{"open and read the first page, against a scan of the ids", "OpenFirstPage", "BareIds", 2},
    Ratio{"indexed word search, against a LIKE over the searched columns", "IndexedWordSearch", "BareLikeScan", 0.01},
    Ratio{"indexed word search, against the bare word index", "IndexedWordSearch", "BareWordIndex", 2, 1ms},
    Ratio{"word search right after an import of 100,000", "WordSearchAfterImport", "BareLikeAfterImport", 1},
    Ratio{"add 100,000 entries, against bare inserts", "BulkAdd", "BareInserts", 2},
    Limit{"select all, with its counts", "SelectAll", "reads", 0},
    Limit{"the engine's memory with one list open", "ListMemory", "MiB", 60},
};

} // namespace
