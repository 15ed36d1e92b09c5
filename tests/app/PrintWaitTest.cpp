// What comes due while the printing system takes a job: the windows paint and the main timer ticks, so alarms and
// calls are shown then, each once, and the job goes on when they are answered.
#include "AppTest.h"
#include "links/DdeLinks.h"
#include "platform/printing/DesktopPrinters.h"
#include "res/ids/Links.h"
#include "res/ids/PrintOptions.h"
#include "res/ids/Shell.h"
#include "rvos/Clock.h"
#include "rvos/File.h"
#include "support/Desktop.h"
#include "support/SessionBus.h"

#include <QApplication>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace std::chrono_literals;

namespace {

/// A queue of the printing system whose lp does not end before `Answer`. It notes each job in the file "jobs".
class SlowQueue final : public PrinterBackend
{
public:
    /// It hands the jobs to `desktop`, which must have been made before it, so that this one is the printers in use.
    explicit SlowQueue(PrinterBackend& desktop) : mPath(qgetenv("PATH")), mDesktop(desktop)
    {
        qputenv("PATH", QFile::encodeName(mFolder.path()) + ":" + mPath);
        Script("lp",
               "echo job >>jobs\nwhile [ ! -e answered ]; do /bin/sleep 0.05; done\necho 'request id is Laser-1'");
        Script("lpoptions", "echo 'printer-state=3'");
    }
    ~SlowQueue() override { qputenv("PATH", mPath); }
    Q_DISABLE_COPY_MOVE(SlowQueue)

    std::vector<PrinterBlock> Printers() override { return {{"Laser", "cups", "CUPS"}}; }
    std::optional<PrinterCapabilities> Capabilities(const PrinterBlock&) override
    {
        return PrinterCapabilities{.papers = {{PaperId::Letter, "US Letter"}}};
    }
    DeviceMode DefaultMode(const PrinterBlock&) override { return {}; }
    PrintReceipt Submit(const PrintRequest& request) override
    {
        QFile::remove(mFolder.filePath("answered"));
        if (meanwhile)
            meanwhile();
        return mDesktop.Submit(request);
    }

    /// Lets lp end.
    void Answer() { ASSERT_OK(RvosReplaceFile(mFolder.filePath("answered"), "")); }
    int Jobs() const
    {
        QByteArray jobs;
        static_cast<void>(RvosReadFile(mFolder.filePath("jobs"), jobs));
        return int(jobs.count('\n'));
    }

    std::function<void()> meanwhile; ///< as lp is started

private:
    void Script(const QString& program, const QString& body)
    {
        const QString path = mFolder.filePath(program);
        ASSERT_OK(RvosReplaceFile(path, ("#!/bin/sh\ncd '" + mFolder.path() + "'\n" + body + '\n').toUtf8()));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    }

    QTemporaryDir mFolder;
    QByteArray mPath;
    PrinterBackend& mDesktop;
};

constexpr un_date_time kDue{2031, 5, 6, 9 * kMinutesPerHour};

class PrintWait : public AppTest
{
protected:
    /// Prints while `meanwhile` makes the dialog `shown` come, which is answered once lp can end.
    void PrintWhile(const std::function<void()>& meanwhile, DlgId shown, const std::function<void(QDialog&)>& answer)
    {
        queue.meanwhile = meanwhile;
        script.ExpectDialog(Dlg::PrintingOptions, [](QDialog& dialog) { Click(dialog, Ctl::Ok); });
        script.ExpectDialog(shown, [this, answer](QDialog& dialog) {
            EXPECT_EQ(queue.Jobs(), jobs + 1) << "lp is waiting";
            queue.Answer();
            answer(dialog);
        });
        Run(Cmd::Print);
        EXPECT_TRUE(script.IsDone());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(queue.Jobs(), ++jobs);
    }

    ManualClock clock{kDue.WithMinutes(kDue.Minutes() - 1)};
    SoundRecorder sounds;
    DesktopPrinters desktop;
    SlowQueue queue{desktop};
    int jobs = 0;
};

TEST_F(PrintWait, AnAlarmOrACallThatComesDuringAPrintIsShownOnceAndThePrintGoesOn)
{
    const SessionBus bus;
    Start();
    StartDdeLinks();
    const auto stopLinks = qScopeGuard(StopDdeLinks);
    AddAddress("Quill", [](EntryRecord& record) {
        record.date = kDue.WithoutTime();
        record.alarm = kDue;
    });

    PrintWhile([this] { clock.Advance(1min); }, Dlg::Alarm, [](QDialog& box) { Click(box, Ctl::Ok); });
    // Retired, it does not come again.
    clock.Advance(1min);
    app->Timer().Tick();

    PrintWhile([] { SendCallEvents({"[CallRinging (c1)]"}); }, Dlg::CallRinging,
               [](QDialog& ringing) { ringing.reject(); });
}

} // namespace
