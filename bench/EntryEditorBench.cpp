// The entry editor: what it costs must depend on the entries it changes, and not on the size of the database.
#include "SampleBook.h"
#include "Targets.h"
#include "entry/EntryModify.h"
#include "support/RecordingWorkspace.h"
#include "ui/progress/SelectThermoDialog.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFewEntries = 500;
constexpr int kManyEntries = 10 * kFewEntries;

// Nothing is typed, so only the entry's time stamp differs afterwards.
void OpenAndSaveEntry(benchmark::State& state)
{
    const auto database = OpenSample(static_cast<int>(state.range(0)));
    const RecordingWorkspace workspace(*database);
    const EntryId id = database->EntriesOfType(EntryType::Address).Next();
    for (auto _ : state) {
        MNEntryModify* editor = MNEntryModify::ModifyEntry(id);
        editor->SaveAndClose();
        // An editor that closed with any other result saved nothing worth timing, so the run ends
        // there.
        Require(editor->Result() == Ctl::Ok ? Status::Ok : Status::Cancelled);
        // Runs inside the timed part, so that events left by the closing editor count for its own
        // iteration and do not pile up for the next one.
        QCoreApplication::processEvents();
    }
}

void MultipleModify(benchmark::State& state)
{
    const auto database = OpenScratch();
    RecordingWorkspace workspace(*database);
    std::vector<EntryRecord> calls(state.range(0), database->NewRecord(EntryType::PhoneCall));
    Require(database->AddEntries(calls));
    // The scratch database starts empty, so this selects just the calls added above.
    workspace.Selection().AddEntries(database->EntriesOfType(EntryType::PhoneCall), EntryType::PhoneCall);

    EntryTemplate changes;
    changes.dayShift = 1;
    MNEntry entry(*database);
    for (auto _ : state) {
        // The dialog is built, run and destroyed in each iteration, so its setup is part of the
        // time.
        MNSelectThermoDlg(
            entry, [&](MNEntry& call) { return call.ApplyTemplate(changes); }, nullptr)
            .Run();
    }
}

BENCHMARK(OpenAndSaveEntry)->Arg(kSmallBook)->Arg(kLargeBook)->Unit(benchmark::kMillisecond);
BENCHMARK(MultipleModify)->Arg(kFewEntries)->Arg(kManyEntries)->Unit(benchmark::kMillisecond);

// Ten times the entries take ten times as long if each costs the same, so 15 leaves room for half
// as much again. The numbers in the names repeat the arguments above and must change with them.
const Targets kTargets{
    Ratio{"open and save an entry", "OpenAndSaveEntry/1000000", "OpenAndSaveEntry/1000", 2},
    Ratio{"modify ten times as many entries", "MultipleModify/5000", "MultipleModify/500", 15},
};

} // namespace
