// The whole program, from its start to a quit right after the database is open, and its memory; with no display, and
// on an X server with the list of addresses shown, as a user starts it.
#include "Probes.h"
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

#include <chrono>
#include <thread>

namespace {

constexpr int kTinyBook = 100;

// An X server of the run's own, on a display that no one else uses.
class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        mServer.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1366x768x24", "-nolisten", "tcp"});
        while (mName.isEmpty() && mServer.waitForReadyRead(kStartMs))
            mName = ':' + QString::fromLatin1(mServer.readAllStandardOutput()).trimmed();
    }
    ~VirtualDisplay()
    {
        mServer.terminate();
        mServer.waitForFinished();
    }
    Q_DISABLE_COPY_MOVE(VirtualDisplay)

    /// Empty when the server would not start.
    const QString& Name() const { return mName; }

private:
    static constexpr int kStartMs = 10'000;
    QProcess mServer;
    QString mName;
};

const QString& DisplayName()
{
    static const VirtualDisplay display;
    return display.Name();
}

enum class Screen { None, X };

// Sets the program up to run on the sample, with its configuration in `config`.
void Prepare(QProcess& program, const MNDatabase& sample, const QTemporaryDir& config, Screen screen = Screen::None)
{
    QDir(config.path()).mkdir("rvab");
    Require(RvosReplaceFile(config.filePath("rvab/win.ini"),
                            "[Ravelin AddressBook]\nPath=" + sample.System().BootPath().toUtf8() + '\n'));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path());
    if (screen == Screen::X) {
        Require(DisplayName().isEmpty() ? Status::NotFound : Status::Ok);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("DISPLAY", DisplayName());
    } else {
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    }
    program.setProcessEnvironment(environment);
    program.setProgram(QCoreApplication::applicationDirPath() + "/rvab");
    program.setArguments({"-x" + sample.Path() + sample.Name()});
}

// A saved view has the program open the address list with nobody at the keyboard, until the object is destroyed.
class ListAtStart
{
public:
    explicit ListAtStart(MNDatabase& sample) : mSettings(sample.User())
    {
        mSettings.CreateSection("List");
        mSettings.WriteInt("Type", static_cast<int>(ViewType::AddressList));
        mSettings.CreateSection("Startup");
        mSettings.WriteList("View", QStringList{"List"});
        Require(mSettings.Flush());
    }
    ~ListAtStart()
    {
        mSettings.SelectSection("Startup");
        mSettings.DeleteKey("View");
        mSettings.DeleteSection("List");
        static_cast<void>(mSettings.Flush());
    }
    Q_DISABLE_COPY_MOVE(ListAtStart)

private:
    MNUserInitFile mSettings;
};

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

// The time that the program's processor time stopped growing, as read from /proc.
class IdleWatch
{
public:
    explicit IdleWatch(qint64 process) : mStat(QString("/proc/%1/stat").arg(process)) {}

    /// Waits until the program has used no processor time for a while, and answers when it last did.
    std::chrono::steady_clock::time_point WaitForIdle()
    {
        using namespace std::chrono_literals;
        constexpr auto kQuiet = 300ms;
        constexpr auto kPoll = 5ms;
        auto lastBusy = std::chrono::steady_clock::now();
        for (qint64 last = -1; std::chrono::steady_clock::now() - lastBusy < kQuiet;) {
            std::this_thread::sleep_for(kPoll);
            if (const qint64 ticks = Ticks(); ticks != last) {
                last = ticks;
                lastBusy = std::chrono::steady_clock::now();
            }
        }
        return lastBusy;
    }

private:
    // The user and system time, fields 14 and 15 of the line, counted from the blank after the name in parentheses.
    qint64 Ticks()
    {
        QFile stat(mStat);
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.sliced(line.lastIndexOf(')') + 1).split(' ');
        constexpr int kUserTime = 12;
        constexpr int kSystemTime = 13;
        return fields.size() > kSystemTime ? fields[kUserTime].toLongLong() + fields[kSystemTime].toLongLong() : -1;
    }

    QString mStat;
};

// Until the list of the sample is on the X server's screen and the program waits for the user.
double SecondsToList(QProcess& program)
{
    const auto start = std::chrono::steady_clock::now();
    program.start();
    Require(program.waitForStarted() ? Status::Ok : Status::Reported);
    const auto idle = IdleWatch(program.processId()).WaitForIdle();
    program.kill();
    program.waitForFinished();
    return std::chrono::duration<double>(idle - start).count();
}

void StartWithList(benchmark::State& state)
{
    const std::unique_ptr<MNDatabase> sample = OpenSample(kLargeBook);
    const ListAtStart list(*sample);
    const QTemporaryDir config;
    QProcess program;
    Prepare(program, *sample, config, Screen::X);
    for ([[maybe_unused]] auto run : state)
        state.SetIterationTime(SecondsToList(program));
}

// What the list of 1,000,000 cannot spare: the start with a list of 100, and SQLite reading a million ids in name
// order.
void StartWithSmallList(benchmark::State& state)
{
    const std::unique_ptr<MNDatabase> sample = OpenSample(kTinyBook);
    const std::unique_ptr<MNDatabase> large = OpenSample(kLargeBook);
    const ListAtStart list(*sample);
    const QTemporaryDir config;
    QProcess program;
    Prepare(program, *sample, config, Screen::X);
    for ([[maybe_unused]] auto run : state) {
        const auto start = std::chrono::steady_clock::now();
        BareIdScan(*large);
        const std::chrono::duration<double> ids = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(SecondsToList(program) + ids.count());
    }
}
BENCHMARK(StartWithList)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StartWithSmallList)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

double PeakMiB(const QProcess& program)
{
    QFile status(QString("/proc/%1/status").arg(program.processId()));
    Require(status.open(QIODevice::ReadOnly) ? Status::Ok : Status::NotFound);
    const QString kilobytes = QString::fromLatin1(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0);
    return kilobytes.trimmed().toDouble() / 1024;
}

void ProgramMemory(benchmark::State& state, Screen screen)
{
    constexpr int kSettlingMs = 5000;
    const std::unique_ptr<MNDatabase> sample = OpenSample(kLargeBook);
    const ListAtStart list(*sample);
    const QTemporaryDir config;
    QProcess program;
    Prepare(program, *sample, config, screen);
    for ([[maybe_unused]] auto run : state) {
        program.start();
        Require(program.waitForFinished(kSettlingMs) ? Status::Reported : Status::Ok);
        state.counters["MiB"] = PeakMiB(program);
        program.kill();
        program.waitForFinished();
    }
}
BENCHMARK_CAPTURE(ProgramMemory, offscreen, Screen::None)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProgramMemory, x, Screen::X)->Iterations(1)->Unit(benchmark::kMillisecond);

const Targets kTargets{
    Ratio{"start the program and quit", "StartAndQuit/1000000", "StartAndQuit/100", 1.5},
    Ratio{"start with the list of 1,000,000 shown, on an X server", "StartWithList", "StartWithSmallList", 1.5},
    Limit{"the whole program with a list of 1,000,000 open", "ProgramMemory/offscreen", "MiB", 120},
    Limit{"the same on an X server", "ProgramMemory/x", "MiB", 120},
};

} // namespace
