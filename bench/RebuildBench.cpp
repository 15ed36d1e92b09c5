// Rebuilding a database of 100,000 addresses: reading every entry, writing them anew with their word index, and putting
// the new file in place of the old one.
#include "SampleBook.h"
#include "rvdb/rebuild/Rebuilder.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kAddresses = 100'000;
constexpr auto kCopy = "REBUILT";
constexpr auto kBackup = "REBUILTB";

void RemoveIfThere(const QString& folder, const QString& name)
{
    if (MNDatabase::Exists(folder, name))
        Require(MNDatabase::RemoveFiles(folder, name));
}

void Rebuild(benchmark::State& state)
{
    const auto sample = OpenSample(kAddresses);
    const QString folder = sample->Path();
    for (auto _ : state) {
        state.PauseTiming();
        RemoveIfThere(folder, kCopy);
        RemoveIfThere(folder, kBackup);
        Require(sample->CopyTo(folder, kCopy));
        state.ResumeTiming();

        Require(RVDBRebuilder(sample->System(), kPublicIndex).Run({folder, kCopy, kBackup, {}}));
    }
    RemoveIfThere(folder, kCopy);
    RemoveIfThere(folder, kBackup);
}

} // namespace

BENCHMARK(Rebuild)->Iterations(2)->Unit(benchmark::kMillisecond);
