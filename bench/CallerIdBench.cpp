// Caller ID must not slow down as the address book grows.
#include "SampleBook.h"
#include "Targets.h"
#include "links/callerid/CallerList.h"
#include "sample/SampleData.h"

#include <benchmark/benchmark.h>

namespace {

void LookUpCaller(benchmark::State& state)
{
    const auto database = OpenSample(static_cast<int>(state.range(0)));
    std::size_t hits = 0;
    for (auto _ : state)
        hits = FindCallers(*database, kSampleRareNumber).size();
    // A lookup without hits would look fast and mean nothing, so it ends the run instead of being
    // reported.
    Require(hits > 0 ? Status::Ok : Status::NotFound);
    state.counters["hits"] = static_cast<double>(hits);
}

BENCHMARK(LookUpCaller)->Arg(kSmallBook)->Arg(kLargeBook)->Unit(benchmark::kMicrosecond);

// The names are the function and its argument as registered above, so new book sizes must be
// entered here too.
const Targets kTargets{Ratio{"caller ID, against 1,000 entries", "LookUpCaller/1000000", "LookUpCaller/1000", 2}};

} // namespace
