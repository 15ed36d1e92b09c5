// Importing and exporting addresses in the usual field order.
#include "Probes.h"
#include "SampleBook.h"
#include "Targets.h"
#include "rvdb/AccessMgr.h"
#include "rvdb/Collector.h"
#include "rvdb/ascii/AsciiExport.h"
#include "rvdb/ascii/AsciiImport.h"
#include "rvdb/ascii/DelimitedText.h"
#include "rvdb/store/Store.h"

#include <QTemporaryFile>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <map>

namespace {

constexpr int kAddresses = 100'000;
constexpr int kPageRows = 40;

/// Notes how far the heap has grown at each step of a task.
class HeapWatch : public RVTaskFeedbackProtocol
{
public:
    double PeakInMiB() const { return (mPeak - mStart) / (1 << 20); }
    void SetProgress(std::int64_t, std::int64_t) override { mPeak = std::max(mPeak, Heap()); }

private:
    static double Heap()
    {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    }

    double mStart = Heap();
    double mPeak = mStart;
};

void ExportAddresses(MNDatabase& database, QTemporaryFile& file, RVTaskFeedbackProtocol& feedback = SilentFeedback())
{
    file.open();
    Require(
        RvdbExportAscii(file, database, database.EntriesOfType(EntryType::Address), FieldOrders::Defaults(), feedback));
    file.close();
}

void AsciiExport(benchmark::State& state)
{
    const auto database = OpenSample(kAddresses);
    HeapWatch heap;
    for (auto _ : state) {
        QTemporaryFile file;
        ExportAddresses(*database, file, heap);
    }
    state.counters["MiB"] = heap.PeakInMiB();
}

void BareExport(benchmark::State& state)
{
    const auto database = OpenSample(kAddresses);
    SQLite::Statement rows(database->GetStore().Sql(), R"(
        SELECT type, date, alarm, last_name, first_name, salutation, title, company, work_line1, work_line2, work_line3,
               work_city, work_state, work_zip, work_country, phone1_number, phone2_number, phone3_number, phone4_number,
               phone5_number, phone6_number, notes_head || notes_tail, categories
        FROM entries NOT INDEXED WHERE type = 3)");
    for (auto _ : state) {
        QTemporaryFile file;
        file.open();
        for (std::string line; rows.executeStep(); line.clear()) {
            for (int column = 0; column < rows.getColumnCount(); ++column)
                line.append(rows.getColumn(column).getText()).push_back(',');
            file.write(line.data(), std::ssize(line));
        }
        rows.reset();
    }
}

// The sample of that many addresses, exported once a run.
QTemporaryFile& ExportedSample(int addresses)
{
    static std::map<int, QTemporaryFile> files;
    const auto [exported, isNew] = files.try_emplace(addresses);
    if (isNew)
        ExportAddresses(*OpenSample(addresses), exported->second);
    return exported->second;
}

const auto kNoNames = [](EntryType, FieldKind) { return QString(); };

// A list is open meanwhile, and shows its first page when the import is done. The argument is the number of addresses.
void ImportGrowth(benchmark::State& state)
{
    QTemporaryFile& file = ExportedSample(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        const auto database = OpenScratch();
        MNAccessMgr search(*database);
        MNEntryCollector list(IndexId::Name, search);
        list.ReadPage(0, kPageRows);
        HeapWatch heap;
        const Commits commits(*database);
        state.ResumeTiming();

        file.open();
        Require(RVDBAsciiImport(*database, {FieldOrders::Defaults(), {}}, kNoNames).Run(file, heap));
        file.close();
        benchmark::DoNotOptimize(list.ReadPage(0, kPageRows));
        state.counters["MiB"] = heap.PeakInMiB();
        state.counters["commits"] = commits.Count();
    }
}

// The entries of the same file, read beforehand and added in one transaction.
void AddImportedEntries(benchmark::State& state)
{
    QTemporaryFile& file = ExportedSample(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        const auto database = OpenScratch();
        LineImporter lines(*database, {FieldOrders::Defaults(), {}}, kNoNames);
        std::vector<EntryRecord> records;
        file.open();
        DelimitedReader reader(file);
        for (DelimitedRecord line; reader.Next(line) == Status::Ok;)
            records.push_back(*lines.Read(line.fields));
        file.close();
        state.ResumeTiming();

        Require(database->AddEntries(records));
    }
}

// The rows that importing the same file wrote, inserted again by bare SQLite. The argument is the number of addresses.
void BareImportGrowth(benchmark::State& state)
{
    const WrittenRows rows(*OpenImported(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        state.PauseTiming();
        const auto database = OpenScratch();
        state.ResumeTiming();
        rows.InsertInto(*database);
    }
}

// A run of half a second or less is easily decided by other work on the machine.
BENCHMARK(AsciiExport)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BareExport)->Iterations(10)->Unit(benchmark::kMillisecond);
// Other work on the machine slows a run by half and more, and the import of 100,000 most: a batch stops growing once it
// has taken a second, so that slowed it commits seven or eight times instead of six (its counter `commits`), and each
// commit writes again the index pages that its batch touched. So that the growth is not decided by what ran beside one
// side, the four sides take turns, each once a turn, and of each the fastest turn counts. On fifteen cores busy with
// other builds and tests, nine runs of ten in a row read 0.92 to 1.07 x, and the tenth, through which no import of
// 100,000 committed fewer than seven times, 1.15 x; three repetitions of each side one after the other had read 0.92
// and 1.14 x in two runs there.
const Turns kGrowth{12,
                    {{"ImportGrowth", ImportGrowth, kAddresses / 10},
                     {"BareImportGrowth", BareImportGrowth, kAddresses / 10},
                     {"ImportGrowth", ImportGrowth, kAddresses},
                     {"BareImportGrowth", BareImportGrowth, kAddresses}}};
// Compared with a turn of the import, run once as it is.
BENCHMARK(AddImportedEntries)->Arg(kAddresses / 10)->Iterations(1)->Repetitions(12)->Unit(benchmark::kMillisecond);
BENCHMARK(AddImportedEntries)->Arg(kAddresses)->Iterations(1)->Repetitions(9)->Unit(benchmark::kMillisecond);

std::string At(const std::string& benchmark, int addresses)
{
    return benchmark + "/" + std::to_string(addresses);
}

const std::string kImport = At("ImportGrowth", kAddresses);

// Bare SQLite inserting the same rows one by one grows faster than the number of rows, for the indexes by name,
// company, zip code, date and phone number take each at a random place. The import may grow a tenth faster at most.
const Targets kTargets{
    Ratio{"import 100,000 addresses", kImport, At("BareImportGrowth", kAddresses), 3},
    Growth{"import grows from 10,000 to 100,000, against bare inserts", kImport, At("ImportGrowth", kAddresses / 10),
           At("BareImportGrowth", kAddresses), At("BareImportGrowth", kAddresses / 10), 1.1},
    Ratio{"import 100,000, against adding them in one transaction", kImport, At("AddImportedEntries", kAddresses), 1.5},
    Ratio{"export 100,000 addresses", "AsciiExport", "BareExport", 3},
    Limit{"memory while importing, MiB", kImport, "MiB", 60},
    Limit{"memory while exporting, MiB", "AsciiExport", "MiB", 30},
};

} // namespace
