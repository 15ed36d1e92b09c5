// The Search menu's and the fax program's searches on a million addresses, each against SQLite reading its columns.
#include "Probes.h"
#include "SampleBook.h"
#include "Targets.h"
#include "rvdb/AccessMgr.h"
#include "rvdb/PrefixSearch.h"
#include "rvdb/store/EntryTable.h"

#include <benchmark/benchmark.h>

namespace {

using Choice = void (*)(const MNDatabase& database, SearchCriteria& criteria);

void TwoCategories(const MNDatabase& database, SearchCriteria& criteria)
{
    const std::vector<WhoCatId> items = database.WhoCat().InUse(WhoCatSort::Category).Items();
    criteria.categories = {.restricted = true, .selection = {items.at(0), items.at(1)}};
}

void TwoCallStatuses(const MNDatabase&, SearchCriteria& criteria)
{
    criteria.callStatusMask = 0b101;
}

void City(const MNDatabase&, SearchCriteria& criteria)
{
    criteria.customSearch = true;
    criteria.query.city = "?oston";
}

void LastName(const MNDatabase&, SearchCriteria& criteria)
{
    criteria.customSearch = true;
    criteria.query.last = "B*";
}

void Search(benchmark::State& state, Choice choose)
{
    const auto database = OpenSample(kLargeBook);
    MNAccessMgr search(*database);
    choose(*database, search.Criteria());
    search.GetCount();
    for (auto _ : state) {
        Require(search.Collect());
        state.counters["hits"] = search.GetCount();
    }
}

void BareScan(benchmark::State& state, const char* query)
{
    const SQLite::Database sql = BareConnection(*OpenSample(kLargeBook));
    for (auto _ : state) {
        SQLite::Statement rows(sql, query);
        while (rows.executeStep()) {
            for (int column = 0; column < rows.getColumnCount(); ++column)
                benchmark::DoNotOptimize(rows.getColumn(column).getBlob());
        }
    }
}

// SQLite counting, in the index of item uses, the entries of each of the two categories. It hands over no id, where the
// search must hand over every one.
void BareCategoryCount(benchmark::State& state)
{
    const auto database = OpenSample(kLargeBook);
    SearchCriteria criteria;
    TwoCategories(*database, criteria);
    const SQLite::Database sql = BareConnection(*database);
    SQLite::Statement count(sql, "SELECT count(*) FROM item_use WHERE kind = ? AND number = ? AND owner = ?");
    for (auto _ : state) {
        int hits = 0;
        for (const WhoCatId item : criteria.categories.selection.Items()) {
            count.bind(1, static_cast<int>(item.kind));
            count.bind(2, item.number);
            count.bind(3, IsPersonal(item.kind) ? database->User().Number() : EntryTable::kSharedItem);
            count.executeStep();
            hits += count.getColumn(0).getInt();
            count.reset();
        }
        state.counters["hits"] = hits;
    }
}

void CustomSearch(benchmark::State& state)
{
    Search(state, City);
}

void CustomScan(benchmark::State& state)
{
    BareScan(state, "SELECT id, work_city, home_city FROM entries");
}

void LastNameSearch(benchmark::State& state)
{
    Search(state, LastName);
}

void NameRange(benchmark::State& state)
{
    BareScan(state, "SELECT id, last_name FROM entries INDEXED BY addresses_by_name "
                    "WHERE type = 3 AND name_key >= 'B' AND name_key < 'C'");
}

void FaxSearch(benchmark::State& state)
{
    const auto database = OpenSample(kLargeBook);
    const TextField city = [](const EntryRecord& entry) -> auto& { return entry.address.work.city; };
    for (auto _ : state) {
        MNEntrySet addresses = database->EntriesOfType(EntryType::Address);
        Require(RvdbNarrowByPrefix(*database, addresses, city, "bos"));
        state.counters["hits"] = addresses.Count();
    }
}

void ClearSearch(benchmark::State& state)
{
    const auto database = OpenSample(kLargeBook);
    MNAccessMgr search(*database);
    TwoCategories(*database, search.Criteria());
    Require(search.Collect());
    RecordReads reads(*database);
    for (auto _ : state) {
        search.ClearSearch();
        Require(search.Collect());
        state.counters["hits"] = search.GetCount();
    }
    state.counters["reads"] = reads.Count();
}

constexpr auto kUnit = benchmark::kMillisecond;

BENCHMARK_CAPTURE(Search, category, TwoCategories)->Unit(kUnit);
BENCHMARK(BareCategoryCount)->Unit(kUnit);
BENCHMARK_CAPTURE(Search, status, TwoCallStatuses)->Unit(kUnit);
BENCHMARK_CAPTURE(BareScan, status, "SELECT id, call_status FROM entries WHERE type = 6")->Unit(kUnit);
// The two custom searches are close enough to their targets that a busy moment on one side decided them: run after
// each other, two runs in a row on a quiet machine read 2.01 and 1.6 x, and 1.25 and 1.28 x (1.14 and 1.21 x on the
// build before). Taking turns, with the fastest of each counting, keeps other work on the machine off the verdict.
const Turns kCustom{8, {{"Search/custom", CustomSearch, {}}, {"BareScan/custom", CustomScan, {}}}};
const Turns kLastName{24, {{"Search/lastName", LastNameSearch, {}}, {"BareScan/lastName", NameRange, {}}}};
BENCHMARK(FaxSearch)->Iterations(3)->Unit(kUnit);
BENCHMARK_CAPTURE(BareScan, city, "SELECT id, work_city FROM entries")->Iterations(3)->Unit(kUnit);
BENCHMARK(ClearSearch)->Unit(kUnit);

const Targets kTargets{
    Ratio{"search by category, against an indexed count", "Search/category", "BareCategoryCount", 2.5},
    Ratio{"search by call status, against a scan of the column", "Search/status", "BareScan/status", 2},
    Ratio{"custom search, against a scan of its columns", "Search/custom", "BareScan/custom", 2},
    Ratio{"custom search by last name, against a range of the name order", "Search/lastName", "BareScan/lastName", 1.2},
    Ratio{"fax search, against a scan of the column", "FaxSearch", "BareScan/city", 2},
    Limit{"records read by Clear Search", "ClearSearch", "reads", 0},
};

} // namespace
