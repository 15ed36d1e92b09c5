/*
 * Checks DesktopPrinters and the parsers around it without a real print queue. ScriptedCommands
 * swaps PATH for a folder of small shell scripts named lp, lpoptions and lpstat, and FakeServer
 * points CUPS_SERVER at a listener on the loopback. Both change the environment of the whole
 * process and write the old value back when destroyed, so they have to be built before the call
 * under test and outlive it. The PDF printers are set up through the WinIni sections "devices" and
 * "ports" instead. Paper sizes are in thousandths of an inch.
 */
#include "support/Printers.h"

#include "platform/WinIni.h"
#include "platform/printing/DesktopPrinters.h"
#include "platform/printing/QueueOptions.h"
#include "rvos/File.h"
#include "support/ModalScript.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <chrono>

namespace {

using namespace std::chrono_literals;

TEST(Printers, PapersHaveTheirUprightSize)
{
    EXPECT_EQ(PaperSize(PaperId::Letter), QSize(8500, 11000));
    EXPECT_EQ(PaperSize(PaperId::A4), QSize(8268, 11693));
    // Upright means that the short side is the width, also for an envelope: 4.125 in across,
    // within 0.005 in.
    EXPECT_NEAR(PaperSize(PaperId::Envelope10).width(), 4125, 5);
    // A custom paper has no size of its own, and an unknown id is answered in the same way, so
    // callers must test isValid() before they use the size.
    EXPECT_FALSE(PaperSize(PaperId::Custom).isValid());
    EXPECT_FALSE(PaperSize(PaperId{9999}).isValid());
}

TEST(Printers, ThereIsAPdfPrinterUnlessItIsTakenAway)
{
    DesktopPrinters printers;
    EXPECT_TRUE(printers.FindPrinter("PDF Printer"));
    // An empty value takes a printer off the list. The object was built before these writes and
    // still sees them, so the lookup must not rest on a list read in the constructor.
    ASSERT_OK(WinIni::WriteString(u"devices", u"PDF Printer", ""));
    // The value holds the driver and the port, parted by a comma: "pdf,ARCH" becomes the block
    // Archive, pdf, ARCH.
    ASSERT_OK(WinIni::WriteString(u"devices", u"Archive", "pdf,ARCH"));
    EXPECT_FALSE(printers.FindPrinter("PDF Printer"));
    EXPECT_EQ(printers.FindPrinter("Archive"), (PrinterBlock{"Archive", "pdf", "ARCH"}));
}

TEST(Printers, ThePdfPrinterNamesLetterPaperAsTheQueuesDo)
{
    DesktopPrinters printers;
    const auto capabilities = printers.Capabilities(*printers.FindPrinter("PDF Printer"));
    ASSERT_TRUE(capabilities);
    const auto letter = std::ranges::find(capabilities->papers, PaperId::Letter, &PaperInfo::id);
    ASSERT_NE(letter, capabilities->papers.end());
    EXPECT_EQ(letter->name, "US Letter");
}

TEST(Printers, ThePdfPrinterNeverReplacesAnEarlierJob)
{
    const QTemporaryDir folder;
    ASSERT_OK(RvosReplaceFile(folder.filePath("job"), "%PDF"));
    // The folder "out" does not exist yet, so the first job has to create it.
    ASSERT_OK(WinIni::WriteString(u"ports", u"PDF", folder.filePath("out")));
    DesktopPrinters printers;
    // The title holds a path on purpose. It must not lead the saved file out of the port's folder,
    // which the count of two files in "out" below confirms.
    const PrintRequest request{*printers.FindPrinter("PDF Printer"), "../Book", folder.filePath("job")};

    // Both jobs have the same title, so the second needs a file name of its own. It does not
    // matter which of the two calls runs first.
    EXPECT_NE(printers.Submit(request).savedAs, printers.Submit(request).savedAs);
    EXPECT_EQ(QDir(folder.filePath("out")).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // "job" is a plain file, so no folder can be made beneath it and the job has to come back with
    // an error text.
    ASSERT_OK(WinIni::WriteString(u"ports", u"PDF", folder.filePath("job/out")));
    EXPECT_FALSE(printers.Submit(request).error.isEmpty());
}

/// Puts scripts in the place of the printing system's commands; each notes its arguments in the file "calls".
class ScriptedCommands
{
public:
    // PATH holds nothing but the temporary folder from here on. A command without a script is
    // therefore not found, and the scripts themselves must use shell builtins or full paths such
    // as /bin/sleep.
    ScriptedCommands() : mPath(qgetenv("PATH")) { qputenv("PATH", QFile::encodeName(mFolder.path())); }
    ~ScriptedCommands() { qputenv("PATH", mPath); }
    Q_DISABLE_COPY_MOVE(ScriptedCommands)

    void Script(const QString& program, const QString& body)
    {
        // A script first appends its name and arguments to "calls" and then runs the body, so a
        // call counts even when the body fails. Calling this again for the same program replaces
        // its script.
        const QString path = mFolder.filePath(program);
        ASSERT_OK(RvosReplaceFile(
            path,
            ("#!/bin/sh\necho \"" + program + " $*\" >>'" + mFolder.filePath("calls") + "'\n" + body + '\n').toUtf8()));
        // The shell has to read the script as well as the system has to execute it, so both rights
        // are needed.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    }

    QStringList Calls() const
    {
        QByteArray calls;
        // The file is missing until a first command has run. The result of the read is dropped for
        // that reason, and the list is then empty.
        static_cast<void>(RvosReadFile(mFolder.filePath("calls"), calls));
        return QString::fromUtf8(calls).split('\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir mFolder;
    QByteArray mPath;
};

// The size is a number 10 envelope lying on its long side, 9.5 by 4.125 in. It must still be
// recognized as the upright paper Env10.
const PrintRequest kEnvelopeJob{{"Laser", "cups", "CUPS"}, "Book", "/job.pdf", {9500, 4125},
                                PaperBin::EnvelopeFeeder,  true};

TEST(Printers, AQueueGetsTheJobsOptionsAndItsRefusalIsReported)
{
    ScriptedCommands commands;
    // This lp complains with its own arguments and fails, so the reported error is the very
    // command line that was built.
    commands.Script("lp", "echo \"$@\" >&2\nexit 1");
    // The word after the star is the queue's default source. EnvFeed is the one that answers to
    // PaperBin::EnvelopeFeeder, and it ends up in the option InputSlot=EnvFeed.
    commands.Script("lpoptions", "echo 'InputSlot/Source: *Auto Manual EnvFeed'");
    // With a running scheduler the text of lp is reported; otherwise the error would speak of the
    // printing system instead.
    commands.Script("lpstat", "echo 'scheduler is running'");

    // The "--" ends the options, so that a file name is never read as one.
    EXPECT_EQ(DesktopPrinters().Submit(kEnvelopeJob).error,
              "-d Laser -t Book -o media=Env10 -o print-scaling=none -o sides=two-sided-long-edge "
              "-o InputSlot=EnvFeed -- /job.pdf");
}

TEST(Printers, AStoppedQueueTakesTheJobAndSaysThatItWaits)
{
    ScriptedCommands commands;
    commands.Script("lp", "echo 'request id is Laser-7 (1 file(s))'");
    // One script answers two questions: with -l at the end it lists the sources, without it the
    // state of the queue. $STATE is read when the script runs, so the test can change the state
    // between two jobs.
    commands.Script("lpoptions", R"(case "$*" in
*-l) echo 'InputSlot/Source: *Auto Manual EnvFeed' ;;
*) echo "copies=1 printer-info='Laser at the door' printer-state=$STATE printer-state-reasons=paused" ;;
esac)");
    DesktopPrinters printers;
    const PrinterBlock laser = kEnvelopeJob.printer;
    // Asked twice before the two jobs, so that the count at the end covers repeated questions as
    // well as submissions.
    static_cast<void>(printers.Capabilities(laser));
    static_cast<void>(printers.Capabilities(laser));

    // In the printing system's numbering 5 is a stopped queue and 3 an idle one. A stopped queue
    // is no error: the job is accepted and only the notice tells of the wait.
    qputenv("STATE", "5");
    const PrintReceipt stopped = printers.Submit(kEnvelopeJob);
    EXPECT_TRUE(stopped.error.isEmpty());
    EXPECT_EQ(stopped.notice, "The printer Laser is stopped. The pages wait in its queue until it is started again.");
    qputenv("STATE", "3");
    EXPECT_EQ(printers.Submit(kEnvelopeJob).notice, "");
    // The variable belongs to the whole process and would otherwise reach the scripts of later
    // tests.
    qunsetenv("STATE");

    // The sources are remembered by the DesktopPrinters object, while the state must be asked anew
    // for each job. That is why only the calls with -l are counted.
    EXPECT_EQ(commands.Calls().filter("lpoptions -p Laser -l").size(), 1) << "the queue is asked once for its sources";
}

TEST(Printers, AJobForAPrintingSystemThatIsNotRunningSaysSo)
{
    ScriptedCommands commands;
    // The same refusal from lp is used for both halves. What lpstat says decides whether the user
    // reads it or is told that the printing system is down.
    commands.Script("lp", "echo 'lp: Error - The printer or class does not exist.' >&2\nexit 1");
    commands.Script("lpstat", "echo 'scheduler is not running'");
    const PrintRequest job{{"Laser", "cups", "CUPS"}, "Book", "/job.pdf", {8500, 11000}};
    EXPECT_EQ(DesktopPrinters().Submit(job).error, "The printing system is not running.");

    commands.Script("lpstat", "echo 'scheduler is running'");
    EXPECT_EQ(DesktopPrinters().Submit(job).error, "Error - The printer or class does not exist.");
}

TEST(Printers, APrintingSystemThatDoesNotAnswerIsGivenUpOnInTime)
{
    ScriptedCommands commands;
    // Each would finish, and say that all went well, long after the bound.
    for (const char* program : {"lp", "lpoptions", "lpstat"})
        commands.Script(program, "exec /bin/sleep 60");
    // The exec above puts sleep in the place of the shell, so that ending the command leaves no
    // child behind that keeps its output open.
    QElapsedTimer clock;
    clock.start();

    // Both bounds are cut to 200 ms to keep the test short. A job without an answer may have been
    // taken all the same, so the receipt sets unanswered and warns against printing twice.
    const PrintReceipt receipt = DesktopPrinters(200ms, 200ms).Submit(kEnvelopeJob);
    EXPECT_EQ(receipt.error, "The printing system did not answer in time. The pages may still print on Laser: look in "
                             "its queue before you print them again.");
    EXPECT_TRUE(receipt.unanswered);
    // Half of the 60 s that a single script would need, yet far above the bounds, so that a slow
    // machine does not fail the test.
    EXPECT_LT(clock.elapsed(), 30'000);
}

TEST(Printers, ALongComplaintOfLpShowsItsFirstLinesWithoutTheProgramsName)
{
    ScriptedCommands commands;
    // Sixty lines, each with the program's full path in front. Four of them are shown without that
    // path, and an ellipsis marks the rest.
    commands.Script("lp", "i=0; while [ $i -lt 60 ]; do echo \"/usr/bin/lp: line $i of what went wrong\" >&2; "
                          "i=$((i+1)); done; exit 1");
    commands.Script("lpstat", "echo 'scheduler is running'");
    const PrintRequest job{{"Laser", "cups", "CUPS"}, "Book", "/job.pdf", {8500, 11000}};
    EXPECT_EQ(DesktopPrinters().Submit(job).error, "line 0 of what went wrong\nline 1 of what went wrong\n"
                                                   "line 2 of what went wrong\nline 3 of what went wrong…");
}

// The program's name, with or without a path, is taken off the start of a line, and lines with
// nothing left are dropped. Then at most four lines and 400 characters remain, with an ellipsis
// only when something was cut.
TEST(Printers, TheComplaintOfACommandIsCutAndLosesItsProgramsName)
{
    const QString longLine(3000, 'x');
    // The name must match as a whole, so "lpstat:" and "slp:" stay, as does an "lp:" within a
    // line. The prefix goes before the length is measured: "lp: " and 3000 letters give 400
    // letters and the ellipsis.
    const struct
    {
        QString errorOutput;
        QString shown;
    } cases[] = {
        {"/usr/bin/lp: Destination \"PDF\" is not accepting jobs.\n", "Destination \"PDF\" is not accepting jobs."},
        {"lp: Error - no default destination available.", "Error - no default destination available."},
        {"  lp: unable to access \"/tmp/lp: a\" - No such file\n\n\nlp:\n",
         "unable to access \"/tmp/lp: a\" - No such file"},
        {"lpstat: something else\nslp: not the same program", "lpstat: something else\nslp: not the same program"},
        {"one\ntwo\nthree\nfour\n", "one\ntwo\nthree\nfour"},
        {"one\ntwo\nthree\nfour\nfive\n", "one\ntwo\nthree\nfour…"},
        {"lp: " + longLine, longLine.left(400) + u'…'},
        {"", ""},
    };
    for (const auto& [errorOutput, shown] : cases)
        EXPECT_EQ(ComplaintOf(u"lp", errorOutput), shown) << errorOutput.toStdString();
}

/// The printing system's server on the loopback, in the place of the real one while it exists. It takes every
/// connection, and answers a request with `reply` unless that is empty.
class FakeServer
{
public:
    // The old address is saved before the body overwrites it. No port is given to listen(), so the
    // system picks a free one, which is then read back.
    explicit FakeServer(QByteArray reply) : mServer(qgetenv("CUPS_SERVER"))
    {
        EXPECT_TRUE(mListener.listen(QHostAddress::LocalHost));
        qputenv("CUPS_SERVER", "127.0.0.1:" + QByteArray::number(mListener.serverPort()));
        // The port is already open here, so a client connects without trouble and then waits for
        // an answer in vain. That is how a hanging server looks, unlike one that refuses the
        // connection.
        if (reply.isEmpty())
            return;
        // The listener lives in the test's thread. Its signals, and so the reply, come only while
        // that thread handles events, which the code under test has to allow while it waits.
        QObject::connect(&mListener, &QTcpServer::newConnection, [this, reply] {
            QTcpSocket* client = mListener.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, [client, reply] {
                mRequest += client->readAll();
                // The header of an HTTP request ends with an empty line and may arrive in several
                // pieces, so the pieces are joined before the search.
                if (mRequest.contains("\r\n\r\n"))
                    client->write(reply);
            });
        });
    }
    ~FakeServer() { qputenv("CUPS_SERVER", mServer); }
    Q_DISABLE_COPY_MOVE(FakeServer)

private:
    static inline QByteArray mRequest;
    QTcpServer mListener;
    QByteArray mServer;
};

TEST(Printers, AQueuesPpdIsFetchedUnlessTheServerDoesNotAnswerInTime)
{
    const QByteArray ppd = "*PPD-Adobe: \"4.3\"\n*InputSlot Manual/Manual Feed: \"\"\n";
    {
        // The block ends this server before the silent one starts, because both set the same
        // variable. The length is computed from the text, as a wrong one would leave the client
        // waiting or cut the text short.
        const FakeServer answering("HTTP/1.1 200 OK\r\nContent-Type: application/vnd.cups-ppd\r\nContent-Length: " +
                                   QByteArray::number(ppd.size()) + "\r\n\r\n" + ppd);
        EXPECT_EQ(DesktopPrinters::PpdOf("Laser", 5s), QString::fromLatin1(ppd));
    }
    const FakeServer silent({});
    QElapsedTimer clock;
    clock.start();
    // A server that keeps silent yields an empty text once the bound has passed, just as if the
    // queue had no description.
    EXPECT_EQ(DesktopPrinters::PpdOf("Laser", 300ms), "");
    EXPECT_LT(clock.elapsed(), 5'000);
}

TEST(Printers, ASilentServerLeavesThePdfPrintersAloneAndTheUserIsToldOnce)
{
    const FakeServer silent({});
    ASSERT_OK(WinIni::WriteString(u"devices", u"Archive", "pdf,ARCH"));
    ModalScript script;
    // Queued before the first listing, which is what brings up the message. The script holds one
    // message for two listings, as the user is to be told once.
    script.ExpectMessage("The printing system did not answer in time, so only the PDF printers are listed.");
    QElapsedTimer clock;
    clock.start();

    DesktopPrinters printers(300ms, 300ms);
    // The built-in printer comes before the one added through WinIni.
    const std::vector<PrinterBlock> pdfPrinters{{"PDF Printer", "pdf", "PDF"}, {"Archive", "pdf", "ARCH"}};
    EXPECT_EQ(printers.Printers(), pdfPrinters);
    const PrinterBlock laser = kEnvelopeJob.printer;
    // A queue that cannot be asked has no capabilities, and its mode falls back to the defaults.
    // Neither question may wait for long again, as the clock covers them too.
    EXPECT_FALSE(printers.Capabilities(laser));
    EXPECT_EQ(printers.DefaultMode(laser), DeviceMode());
    EXPECT_EQ(printers.Printers(), pdfPrinters);
    EXPECT_LT(clock.elapsed(), 5'000);
    EXPECT_TRUE(script.IsDone());
}

// A slot is written as keyword/label, and either part can give it away: BypassTray/Manual Feeder
// is a manual feed, and Tray3/Envelope Feeder an envelope feeder. A slot that speaks of both, such
// as ManualEnvelope, counts as the manual feed.
TEST(Printers, TheManualFeedAndTheEnvelopeFeederAreKnownByTheirKeywordOrTheirLabel)
{
    const struct
    {
        // Only lines that start with *InputSlot are slots. Translations such as *fr.InputSlot, the
        // *OpenUI line and *DefaultInputSlot must not add any.
        const char* ppd;
        QString manualFeed;
        QString envelopeFeeder;
    } cases[] = {
        {"*InputSlot Auto/Automatic: \"\"\n*InputSlot Manual/Manual: \"\"\n*InputSlot EnvFeed/Envelope: \"\"", "Manual",
         "EnvFeed"},
        {"*InputSlot Tray1/Tray 1: \"\"\n*InputSlot BypassTray/Manual Feeder: \"<</MediaPosition 2>>\"", "BypassTray",
         ""},
        {"*InputSlot MultiTray/Bypass Tray: \"\"\n*InputSlot Tray3/Envelope Feeder: \"\"", "MultiTray", "Tray3"},
        {"*InputSlot by-pass-tray/By-pass Tray: \"\"", "by-pass-tray", ""},
        {"*InputSlot multi-purpose/Multi-purpose: \"\"\n*InputSlot envelope/Envelope: \"\"", "multi-purpose",
         "envelope"},
        {"*InputSlot ManualEnvelope/Manual Envelope: \"\"\n*InputSlot Envelope/Envelope: \"\"", "ManualEnvelope",
         "Envelope"},
        {"*InputSlot Upper: \"\"\n*InputSlot Lower/Lower Tray: \"\"\n*fr.InputSlot Manual/Manuel: \"\"", "", ""},
        {"*OpenUI *InputSlot/Paper Source: PickOne\n*DefaultInputSlot: Manual\n*InputSlot LCT/Large Capacity: \"\"", "",
         ""},
    };
    for (const auto& [ppd, manualFeed, envelopeFeeder] : cases) {
        // A feeder that was not found has no entry at all, so comparing the whole maps also
        // catches one that is found by mistake.
        std::map<PaperBin, QString> expected;
        if (!manualFeed.isEmpty())
            expected[PaperBin::ManualFeed] = manualFeed;
        if (!envelopeFeeder.isEmpty())
            expected[PaperBin::EnvelopeFeeder] = envelopeFeeder;
        EXPECT_EQ(FeedersAmong(SlotsOfPpd(QString::fromLatin1(ppd))), expected) << ppd;
    }
    // The listing of lpoptions has no labels for the single choices, so the keyword alone has to
    // do. The letters' case does not matter, and lines of other options are passed over.
    EXPECT_EQ(FeedersAmong(SlotsOfOptions(u"PageSize/Media Size: Letter *A4\nInputSlot/Source: *Auto ByPassTray\n")),
              (std::map<PaperBin, QString>{{PaperBin::ManualFeed, "ByPassTray"}}));
}

// One entry remains for each paper id, at the place where the id first came up. Its name is
// neither simply the first nor the last: "Tabloid" wins over "11x17" and "ANSI B", and "A4" over
// the later "A4 Transverse".
TEST(Printers, ASizeListedTwiceKeepsItsCommonName)
{
    const auto letter = PaperId::Letter;
    const auto tabloid = PaperId{3};
    const std::vector<PaperInfo> papers = DistinctPapers({{tabloid, "11x17", "11x17"},
                                                          {PaperId::A4, "A4", "A4"},
                                                          {letter, "AnsiA", "ANSI A"},
                                                          {tabloid, "AnsiB", "ANSI B"},
                                                          {letter, "Letter", "US Letter"},
                                                          {tabloid, "Tabloid", "Tabloid"},
                                                          {PaperId::A4, "A4.Transverse", "A4 Transverse"}});
    // Only the id and the name shown to the user are compared; the middle field of each paper is
    // left out.
    std::vector<std::pair<PaperId, QString>> shown;
    for (const PaperInfo& paper : papers)
        shown.emplace_back(paper.id, paper.name);
    EXPECT_EQ(shown, (std::vector<std::pair<PaperId, QString>>{
                         {tabloid, "Tabloid"}, {PaperId::A4, "A4"}, {letter, "US Letter"}}));
}

} // namespace
