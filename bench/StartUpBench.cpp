// The whole program, from its start to a quit right after the database is open, and its memory.
#include "SampleBook.h"
#include "Targets.h"
#include "rvdb/system/InitFile.h"
#include "rvos/File.h"
#include "workspace/ListView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kTinyBook = 100;

// Sets the program up to run on the sample, with its configuration in `config`.
void Prepare(QProcess& program, const MNDatabase& sample, const QTemporaryDir& config)
{
    QDir(config.path()).mkdir("rvab");
    Require(RvosReplaceFile(config.filePath("rvab/win.ini"),
                            "[Ravelin AddressBook]\nPath=" + sample.System().BootPath().toUtf8() + '\n'));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.setProgram(QCoreApplication::applicationDirPath() + "/rvab");
    program.setArguments({"-x" + sample.Path() + sample.Name()});
}

void StartAndQuit(benchmark::State& state)
{
    const QTemporaryDir config;
    QProcess program;
    Prepare(program, *OpenSample(static_cast<int>(state.range(0))), config);
    program.setArguments(program.arguments() << "/dbnmh:1");

    for ([[maybe_unused]] auto run : state) {
        program.start();
        const bool succeeded =
            program.waitForFinished() && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
        Require(succeeded ? Status::Ok : Status::Reported);
    }
}
BENCHMARK(StartAndQuit)->Arg(kTinyBook)->Arg(kLargeBook)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

double PeakMiB(const QProcess& program)
{
    QFile status(QString("/proc/%1/status").arg(program.processId()));
    Require(status.open(QIODevice::ReadOnly) ? Status::Ok : Status::NotFound);
    const QString kilobytes = QString::fromLatin1(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0);
    return kilobytes.trimmed().toDouble() / 1024;
}

// A saved view has the program open the address list with nobody at the keyboard.
void ProgramMemory(benchmark::State& state)
{
    constexpr int kSettlingMs = 5000;
    const std::unique_ptr<MNDatabase> sample = OpenSample(kLargeBook);
    MNUserInitFile settings(sample->User());
    settings.CreateSection("List");
    settings.WriteInt("Type", static_cast<int>(ViewType::AddressList));
    settings.CreateSection("Startup");
    settings.WriteList("View", QStringList{"List"});
    Require(settings.Flush());

    const QTemporaryDir config;
    QProcess program;
    Prepare(program, *sample, config);
    for ([[maybe_unused]] auto run : state) {
        program.start();
        Require(program.waitForFinished(kSettlingMs) ? Status::Reported : Status::Ok);
        state.counters["MiB"] = PeakMiB(program);
        program.kill();
        program.waitForFinished();
    }
    settings.DeleteKey("View");
    settings.DeleteSection("List");
}
BENCHMARK(ProgramMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

const Targets kTargets{Ratio{"start the program and quit", "StartAndQuit/1000000", "StartAndQuit/100", 1.5},
                       Limit{"the whole program with a list of 1,000,000 open", "ProgramMemory", "MiB", 120}};

} // namespace
