// rvab-bench: runs the benchmarks, then prints each ratio beside its target.
#include "Targets.h"
#include "platform/Theme.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

using Target = std::variant<Ratio, Growth, Limit>;

std::vector<Target>& AllTargets()
{
    // Built on first use, because Targets objects in other source files add to it during static
    // initialization, before main and in no fixed order between files.
    static std::vector<Target> targets;
    return targets;
}

class TargetReporter : public benchmark::ConsoleReporter
{
public:
    TargetReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const benchmark::BenchmarkName& name = run.run_name;
            // A failed benchmark fails the whole run, even one that no target names. Only single
            // runs are kept, not the mean or median that repetitions add. The key leaves out the
            // iteration and time suffixes, so `BulkAdd` is found by that name and not as
            // `BulkAdd/iterations:2/manual_time`.
            if (run.error_occurred)
                mAllMet = false;
            else if (run.run_type == Run::RT_Iteration)
                Keep(name.function_name + (name.args.empty() ? "" : "/" + name.args), run);
        }
    }

    // Answers whether every benchmark ran and every target was met.
    bool PrintTargets()
    {
        std::printf("\n%-64s %12s %10s  %s\n", "work", "time", "result", "target");
        for (const auto& target : AllTargets())
            std::visit([this](const auto& row) { Print(row); }, target);
        return mAllMet;
    }

private:
    static constexpr double kMsPerSecond = 1000;

    // The library gives the total over all iterations, in seconds: 0.5 s over 10 iterations is
    // 0.05 s. For a benchmark with manual time, that total is the sum of what it set.
    static double SecondsOf(const Run& run) { return run.real_accumulated_time / static_cast<double>(run.iterations); }

    double SecondsOf(const std::string& name) const { return SecondsOf(mRuns.at(name)); }

    // Of a benchmark repeated, its fastest repetition and the largest of each counter.
    void Keep(const std::string& name, const Run& run)
    {
        // Runs of 12, 9 and 11 ms with counters of 50, 40 and 55 leave 9 ms and 55. The turns of
        // one benchmark in Turns meet here as well, since they share a name.
        const auto [kept, isFirst] = mRuns.try_emplace(name, run);
        if (!isFirst && SecondsOf(run) < SecondsOf(kept->second))
            kept->second = run;
        for (const auto& [counter, value] : run.counters) {
            double& peak = mPeaks[name].try_emplace(counter, value.value).first->second;
            peak = std::max(peak, value.value);
        }
    }

    void Print(const Ratio& target)
    {
        if (!mRuns.contains(target.measured) || !mRuns.contains(target.baseline))
            return;
        const double seconds = SecondsOf(target.measured);
        const double ratio = seconds / SecondsOf(target.baseline);
        std::printf("%-64s %9.3f ms %8.3g x  at most %g x", target.work.c_str(), seconds * kMsPerSecond, ratio,
                    target.atMost);
        if (target.orUnder.count() > 0)
            std::printf(", or under %g ms", target.orUnder.count() * kMsPerSecond);
        // With no `orUnder` the second test compares with zero and cannot pass, so the ratio alone
        // decides.
        Conclude(ratio <= target.atMost || seconds < target.orUnder.count());
    }

    void Print(const Growth& target)
    {
        const auto growth = [this](const std::string& large, const std::string& small) {
            // Zero marks a pair that did not run in full, and the row is then skipped.
            return mRuns.contains(large) && mRuns.contains(small) ? SecondsOf(large) / SecondsOf(small) : 0.0;
        };
        const double grows = growth(target.large, target.small);
        const double baselineGrows = growth(target.baselineLarge, target.baselineSmall);
        if (grows == 0 || baselineGrows == 0)
            return;
        const double ratio = grows / baselineGrows;
        std::printf("%-64s %9.3f ms %8.3g x  at most %g x (%.3g x against %.3g x)", target.work.c_str(),
                    SecondsOf(target.large) * kMsPerSecond, ratio, target.atMost, grows, baselineGrows);
        Conclude(ratio <= target.atMost);
    }

    void Print(const Limit& target)
    {
        if (!mPeaks.contains(target.benchmark))
            return;
        // The counter has to be one that the benchmark sets: `at` throws for another name.
        const double value = mPeaks.at(target.benchmark).at(target.counter);
        std::printf("%-64s %12s %10.4g  at most %g %s", target.work.c_str(), "", value, target.atMost,
                    target.counter.c_str());
        Conclude(value <= target.atMost);
    }

    void Conclude(bool met)
    {
        // Ends the line that Print began. Once false, mAllMet stays false.
        std::puts(met ? ": met" : ": MISSED");
        mAllMet = mAllMet && met;
    }

    std::map<std::string, Run> mRuns;
    std::map<std::string, std::map<std::string, double>> mPeaks;
    bool mAllMet = true;
};

} // namespace

Targets::Targets(std::initializer_list<Target> targets)
{
    AllTargets().insert(AllTargets().end(), targets);
}

Turns::Turns(int turns, std::initializer_list<Turn> benchmarks)
{
    // The library runs benchmarks in the order of registration, so this yields A, B, A, B and so
    // on; two benchmarks with 20 turns make 40 entries. They must be registered before main runs
    // the benchmarks.
    for (int turn = 0; turn < turns; ++turn) {
        for (const Turn& side : benchmarks) {
            benchmark::internal::Benchmark* registered = benchmark::RegisterBenchmark(side.name, side.work);
            if (side.argument)
                registered->Arg(*side.argument);
            registered->Iterations(1)->Unit(benchmark::kMillisecond);
        }
    }
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    // The variables must be set before QApplication, which picks its platform when constructed.
    // Programs that the benchmarks start inherit them unless given others. The directory is
    // declared first, so it is removed after the application is gone.
    const QTemporaryDir home;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, QFile::encodeName(home.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false"); // that platform warns of every window that is shown
    const QApplication application(argc, argv);
    ApplyTheme();

    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.PrintTargets() ? EXIT_SUCCESS : EXIT_FAILURE;
}
