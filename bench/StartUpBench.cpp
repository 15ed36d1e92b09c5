// The whole program, from its start to a quit right after the database is open.
#include "SampleBook.h"
#include "Targets.h"
#include "rvos/File.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kTinyBook = 100;

void StartAndQuit(benchmark::State& state)
{
    const std::unique_ptr<MNDatabase> sample = OpenSample(static_cast<int>(state.range(0)));
    const QTemporaryDir config;
    QDir(config.path()).mkdir("rvab");
    Require(RvosReplaceFile(config.filePath("rvab/win.ini"),
                            "[Ravelin AddressBook]\nPath=" + sample->System().BootPath().toUtf8() + '\n'));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProgram(QCoreApplication::applicationDirPath() + "/rvab");
    program.setArguments({"-x" + sample->Path() + sample->Name(), "/dbnmh:1"});

    for ([[maybe_unused]] auto run : state) {
        program.start();
        const bool succeeded =
            program.waitForFinished() && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
        Require(succeeded ? Status::Ok : Status::Reported);
    }
}
BENCHMARK(StartAndQuit)->Arg(kTinyBook)->Arg(kLargeBook)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

const Targets kTargets{Ratio{"start the program and quit", "StartAndQuit/1000000", "StartAndQuit/100", 1.5}};

} // namespace
