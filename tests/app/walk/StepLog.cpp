/*
 * Keeps the last 60 steps of a walk in static buffers and writes them to standard error on a fatal
 * signal, on a sanitizer's death callback, or when the log is destroyed after a failed check. The
 * constructor installs the handlers and the destructor puts the former ones back. All state
 * belongs to the whole file, so two logs must not live at once.
 */
#include "walk/StepLog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>

/// Null unless a sanitizer is linked in.
extern "C" [[gnu::weak]] void __sanitizer_set_death_callback(void (*callback)());

namespace {

constexpr unsigned kLongestStepSeconds = 120;
constexpr std::array kFatalSignals{SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGALRM};

// Plain static buffers, for they are printed from a signal handler.
using Line = std::array<char, 200>;
Line gTitle;
std::array<Line, 60> gSteps;
std::size_t gCount = 0;
std::array<struct sigaction, kFatalSignals.size()> gFormerActions;

void Store(Line& line, const QString& text)
{
    qstrncpy(line.data(), qUtf8Printable(text), line.size());
}

void PrintLine(const char* text)
{
    for (const char* piece : {text, "\n"}) [[maybe_unused]]
        const auto written = write(STDERR_FILENO, piece, std::strlen(piece));
}

void PrintSteps()
{
    PrintLine(gTitle.data());
    // After 75 steps this runs from 75 - 60 = 15 to 74, beginning with the oldest slot still held;
    // after 10 steps it begins at 0.
    for (std::size_t step = gCount - std::min(gCount, gSteps.size()); step < gCount; ++step)
        PrintLine(gSteps[step % gSteps.size()].data());
}

void StopWatching()
{
    alarm(0);
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
        sigaction(kFatalSignals[i], &gFormerActions[i], nullptr);
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(nullptr);
}

/// On return a fault happens again, or the abort goes on, now with its former handler.
void OnFatalSignal(int signal)
{
    PrintSteps();
    // The former actions must be back before the abort below, or its SIGABRT would come here again
    // and print the steps twice.
    StopWatching();
    if (signal == SIGALRM) {
        PrintLine("The last step hangs.");
        std::abort();
    }
}

} // namespace

StepLog::StepLog(const QString& title)
{
    Store(gTitle, title);
    gCount = 0;

    struct sigaction action = {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK;
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
        sigaction(kFatalSignals[i], &action, &gFormerActions[i]);
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(PrintSteps);
}

StepLog::~StepLog()
{
    StopWatching();
    if (testing::Test::HasFailure())
        PrintSteps();
}

void StepLog::Note(const QString& step)
{
    Line& line = gSteps[gCount++ % gSteps.size()];
    Store(line, step.simplified());
    if (qEnvironmentVariableIsSet("RVAB_WALK_TRACE"))
        PrintLine(line.data());
    // A new alarm replaces the pending one, so the time counts from the latest note.
    alarm(kLongestStepSeconds);
}
