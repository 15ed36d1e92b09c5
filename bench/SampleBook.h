// The sample databases that benchmarks run on. Each is written once a run, on first use; set RVAB_BENCH_DIR to a
// folder to keep them from one run to the next.
#pragma once

#include "rvdb/Database.h"

#include <memory>
#include <source_location>

inline constexpr int kSmallBook = 1'000;
inline constexpr int kLargeBook = 1'000'000;

/// A new session on the sample of that many addresses, which must be left as it is.
std::unique_ptr<MNDatabase> OpenSample(int addresses);

/// A new session on a database into which the sample of that many addresses was imported, so that its entries all
/// wait for the word index. It must be left as it is.
std::unique_ptr<MNDatabase> OpenImported(int addresses);

/// A new session on an empty database, which replaces the one that the last call made.
std::unique_ptr<MNDatabase> OpenScratch();

/// Ends the run on a failure, since times measured after it would mean nothing.
void Require(Status status, std::source_location where = std::source_location::current());
