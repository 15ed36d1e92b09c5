// Rebuilding a database of 100,000 addresses: reading every entry, writing them anew with their word index, and putting
// the new file in place of the old one.
#include "SampleBook.h"
#include "rvdb/rebuild/Rebuilder.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kAddresses = 100'000;
constexpr auto kCopy = "REBUILT";
constexpr auto kBackup = "REBUILTB";

void RemoveIfThere(const MNDatabase& database, const QString& name)
{
    if (MNDatabase::Exists(database.Path(), name))
        Require(database.RemoveFiles(database.Path(), name));
}

void Rebuild(benchmark::State& state)
{
    const auto sample = OpenSample(kAddresses);
    const QString folder = sample->Path();
    for (auto _ : state) {
        state.PauseTiming();
        RemoveIfThere(*sample, kCopy);
        RemoveIfThere(*sample, kBackup);
        Require(sample->CopyTo(folder, kCopy));
        state.ResumeTiming();

        Require(RVDBRebuilder(sample->System(), kPublicIndex).Run({folder, kCopy, kBackup, {}}));
    }
    RemoveIfThere(*sample, kCopy);
    RemoveIfThere(*sample, kBackup);
}

} // namespace

BENCHMARK(Rebuild)->Iterations(2)->Unit(benchmark::kMillisecond);
