// rvab-bench: runs the benchmarks, then prints each ratio beside its target.
#include "Targets.h"
#include "platform/Theme.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

namespace {

std::vector<std::variant<Ratio, Limit>>& AllTargets()
{
    static std::vector<std::variant<Ratio, Limit>> targets;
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
            if (run.error_occurred)
                mAllMet = false;
            else if (run.run_type == Run::RT_Iteration)
                mRuns.insert_or_assign(name.function_name + (name.args.empty() ? "" : "/" + name.args), run);
        }
    }

    // Answers whether every benchmark ran and every target was met.
    bool PrintTargets()
    {
        std::printf("\n%-58s %12s %10s  %s\n", "work", "time", "result", "target");
        for (const auto& target : AllTargets())
            std::visit([this](const auto& row) { Print(row); }, target);
        return mAllMet;
    }

private:
    static constexpr double kMsPerSecond = 1000;

    double SecondsOf(const std::string& name) const
    {
        const Run& run = mRuns.at(name);
        return run.real_accumulated_time / static_cast<double>(run.iterations);
    }

    void Print(const Ratio& target)
    {
        if (!mRuns.contains(target.measured) || !mRuns.contains(target.baseline))
            return;
        const double seconds = SecondsOf(target.measured);
        const double ratio = seconds / SecondsOf(target.baseline);
        std::printf("%-58s %9.3f ms %8.3g x  at most %g x", target.work.c_str(), seconds * kMsPerSecond, ratio,
                    target.atMost);
        if (target.orUnder.count() > 0)
            std::printf(", or under %g ms", target.orUnder.count() * kMsPerSecond);
        Conclude(ratio <= target.atMost || seconds < target.orUnder.count());
    }

    void Print(const Limit& target)
    {
        if (!mRuns.contains(target.benchmark))
            return;
        const double value = mRuns.at(target.benchmark).counters.at(target.counter);
        std::printf("%-58s %12s %10.4g  at most %g %s", target.work.c_str(), "", value, target.atMost,
                    target.counter.c_str());
        Conclude(value <= target.atMost);
    }

    void Conclude(bool met)
    {
        std::puts(met ? ": met" : ": MISSED");
        mAllMet = mAllMet && met;
    }

    std::map<std::string, Run> mRuns;
    bool mAllMet = true;
};

} // namespace

Targets::Targets(std::initializer_list<std::variant<Ratio, Limit>> targets)
{
    AllTargets().insert(AllTargets().end(), targets);
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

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
