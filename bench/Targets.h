// Speed targets, stated as ratios between two benchmarks of one run so that they mean the same on any machine. After
// the run, rvab-bench prints each beside its target and fails if one is missed.
//
//     BENCHMARK(ReadPage)->Arg(1'000)->Arg(1'000'000);
//     const Targets kTargets{Ratio{"read a page", "ReadPage/1000000", "ReadPage/1000", 2, 1ms}};
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <variant>

/// A benchmark is named by its function and arguments. Real time per iteration is compared; of a benchmark repeated or
/// run by turns, its fastest run, which other work on the machine slowed least.
struct Ratio
{
    std::string work;
    std::string measured;
    std::string baseline;
    double atMost = 1;
    std::chrono::duration<double> orUnder{}; ///< a time that meets the target whatever the ratio
};

/// How much faster a work grows with the size than a baseline does: (large / small) / (baseline large / small).
/// For a growth that the engine itself cannot keep linear.
struct Growth
{
    std::string work;
    std::string large;
    std::string small;
    std::string baselineLarge;
    std::string baselineSmall;
    double atMost = 1;
};

/// A bound on one of a benchmark's counters, for what is not a time; of a benchmark repeated, its largest value.
struct Limit
{
    std::string work;
    std::string benchmark;
    std::string counter;
    double atMost = 0;
};

/// Adds its rows to the report. Those whose benchmarks were filtered out are left out.
struct Targets
{
    Targets(std::initializer_list<std::variant<Ratio, Growth, Limit>> targets);
};

/// One of the benchmarks that take turns: its function, with an argument or none.
struct Turn
{
    const char* name;
    benchmark::internal::Function* work;
    std::optional<std::int64_t> argument;
};

/// Benchmarks of a target that take turns, so that other work on the machine falls on each as much as on the others:
/// each turn runs each of them once, in the order given, timed in milliseconds. Of each, the fastest turn counts.
struct Turns
{
    Turns(int turns, std::initializer_list<Turn> benchmarks);
};
