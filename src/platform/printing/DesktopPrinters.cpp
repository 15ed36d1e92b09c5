#include "platform/printing/DesktopPrinters.h"

#include "platform/CursorScope.h"
#include "platform/WinIni.h"
#include "platform/printing/QueueOptions.h"
#include "res/Strings.h"
#include "res/ids/Printing.h"
#include "rvos/Clock.h"
#include "rvos/Errors.h"
#include "rvos/Units.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPageSize>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <cups/cups.h>

#include <algorithm>
#include <functional>
#include <map>
#include <thread>

namespace {

const QString kPdfDriver = "pdf";
const QString kPdfPort = "PDF";
const QString kCupsDriver = "cups";
const QString kCupsPort = "CUPS";

constexpr std::chrono::seconds kFactsLifetime{30};
// How often a fetch from the server looks whether its time is up.
constexpr double kFetchStepSeconds = 0.1;

// The first is the one that the list of envelope sizes starts on.
constexpr QPageSize::PageSizeId kPdfPapers[] = {QPageSize::Comm10E,
                                                QPageSize::Envelope9,
                                                QPageSize::EnvelopeMonarch,
                                                QPageSize::EnvelopePersonal,
                                                QPageSize::DLE,
                                                QPageSize::C5E,
                                                QPageSize::EnvelopeC6,
                                                QPageSize::Letter,
                                                QPageSize::Legal,
                                                QPageSize::A4,
                                                QPageSize::A5};

struct CommandResult
{
    QString output;
    QString error;           // empty on success
    bool unanswered = false; // stopped when its time was up
};

/// Runs the command while the windows go on painting under the hourglass; they take no input meanwhile. A printing
/// system on a slow or distant server must not freeze them, and one that does not answer is given up on in time. In
/// English, where its words are to be read.
CommandResult Run(const QString& program, const QStringList& arguments, std::chrono::milliseconds answerTime,
                  bool inEnglish = false)
{
    const CursorScope hourglass;
    QProcess process;
    if (inEnglish) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", "C");
        process.setProcessEnvironment(environment);
    }
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(answerTime, &loop, &QEventLoop::quit);
    process.start(program, arguments, QIODevice::ReadOnly);
    if (process.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return {.unanswered = true};
    }
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
        process.error() == QProcess::UnknownError) {
        return {QString::fromLocal8Bit(process.readAllStandardOutput()), {}};
    }
    const QString complaint = ComplaintOf(program, QString::fromLocal8Bit(process.readAllStandardError()));
    return {{}, complaint.isEmpty() ? FormatString(Str::PrintCommandFailed, program) : complaint};
}

using Connection = std::unique_ptr<http_t, decltype(&httpClose)>;

/// A connection of our own to the printing system's server, which gives up once the deadline has passed. The library's
/// shared connection would wait for ever on a server that takes it and never answers.
Connection ConnectBefore(QDeadlineTimer& deadline)
{
    Connection http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                 int(std::max<qint64>(deadline.remainingTime(), 0)), nullptr),
                    &httpClose);
    // Asked after each step of silence: 1 waits on, 0 gives up.
    const auto goOn = [](http_t*, void* limit) { return static_cast<QDeadlineTimer*>(limit)->hasExpired() ? 0 : 1; };
    if (http)
        httpSetTimeout(http.get(), kFetchStepSeconds, goOn, &deadline);
    return http;
}

/// Runs the work on a thread of its own while the windows go on painting under the hourglass; they take no input
/// meanwhile.
void WhilePainting(const std::function<void()>& work)
{
    const CursorScope hourglass;
    QEventLoop loop;
    std::jthread worker([&] {
        work();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

/// Whether the server took the connection, or could not be reached, and then gave no answer in time. One that refuses
/// the connection is not silent: the library learns at once that there is none.
bool IsSilentFor(std::chrono::milliseconds answerTime)
{
    QDeadlineTimer deadline(answerTime);
    WhilePainting([&deadline] {
        if (const Connection http = ConnectBefore(deadline))
            ippDelete(cupsDoRequest(http.get(), ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/"));
    });
    return deadline.hasExpired();
}

} // namespace

// Asked on a thread of its own while the windows paint.
QString DesktopPrinters::PpdOf(const QString& queue, std::chrono::milliseconds answerTime)
{
    QTemporaryFile file;
    if (!file.open())
        return {};
    const QByteArray resource = "/printers/" + QUrl::toPercentEncoding(queue) + ".ppd";
    QDeadlineTimer deadline(answerTime);
    http_status_t status = HTTP_STATUS_ERROR;
    WhilePainting([&] {
        if (const Connection http = ConnectBefore(deadline))
            status = cupsGetFd(http.get(), resource.constData(), file.handle());
    });
    if (status != HTTP_STATUS_OK || !file.seek(0))
        return {};
    // Only the keywords and the plain words of the labels are read, which Latin-1 keeps whatever the encoding.
    return QString::fromLatin1(file.readAll());
}

namespace {

// The queue's own names for its manual feed and its envelope feeder. Qt does not tell them. The keywords come from
// lpoptions; the labels, which often say more, from the PPD where the server gives it.
std::map<PaperBin, QString> FeedersOf(const QString& queue, std::chrono::milliseconds answerTime)
{
    std::vector<PaperSlot> sources = SlotsOfOptions(Run("lpoptions", {"-p", queue, "-l"}, answerTime).output);
    if (sources.empty())
        return {};
    const std::vector<PaperSlot> labelled = SlotsOfPpd(DesktopPrinters::PpdOf(queue, answerTime));
    for (PaperSlot& slot : sources) {
        if (const auto known = std::ranges::find(labelled, slot.keyword, &PaperSlot::keyword); known != labelled.end())
            slot.label = known->label;
    }
    return FeedersAmong(sources);
}

/// Whether the scheduler runs; lp says only that the printer does not exist when it does not.
bool IsPrintingSystemRunning(std::chrono::milliseconds answerTime)
{
    return !Run("lpstat", {"-r"}, answerTime, true).output.contains("not running");
}

QString MediaName(QSize sheet)
{
    const QSizeF inches = QSizeF(sheet) / kMilsPerInch;
    const QPageSize size(inches, QPageSize::Inch, {}, QPageSize::FuzzyOrientationMatch);
    if (size.id() != QPageSize::Custom)
        return size.key();
    return QString("Custom.%1x%2in").arg(inches.width()).arg(inches.height());
}

PrintReceipt SaveInFolder(const PrintRequest& request)
{
    const QDir folder(WinIni::GetString(u"ports", request.printer.port,
                                        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
    folder.mkpath(folder.absolutePath());
    const QString stem = QString(request.title).replace('/', '-') + RvosGetExactNow().toString(" yyyy-MM-dd hh.mm");
    QString path = folder.absoluteFilePath(stem + ".pdf");
    for (int number = 2; QFile::exists(path); ++number)
        path = folder.absoluteFilePath(stem + QString(" (%1).pdf").arg(number));

    QFile job(request.pdfPath);
    if (!job.copy(path))
        return {job.errorString(), {}};
    return {{}, path};
}

PaperInfo PaperOf(const QPageSize& size)
{
    return {static_cast<PaperId>(size.windowsId()), size.name()};
}

/// A paper of the PDF printers, by the name that the printing system's queues give it.
PaperInfo PdfPaper(QPageSize::PageSizeId id)
{
    PaperInfo paper = PaperOf(QPageSize(id));
    if (id == QPageSize::Letter)
        paper.name = "US Letter";
    return paper;
}

std::optional<PrinterCapabilities> CapabilitiesOf(const QPrinterInfo& info)
{
    if (info.isNull())
        return std::nullopt;
    QList<QPageSize> sizes = info.supportedPageSizes();
    // The list of envelope sizes starts on the first paper.
    std::stable_partition(sizes.begin(), sizes.end(),
                          [](const QPageSize& size) { return size.key().startsWith("Env"); });
    std::vector<QueuePaper> papers;
    for (const QPageSize& size : sizes) {
        if (const auto id = static_cast<PaperId>(size.windowsId()); PaperSize(id).isValid())
            papers.push_back({id, size.key(), size.name()});
    }
    PrinterCapabilities capabilities;
    capabilities.papers = DistinctPapers(papers);
    capabilities.duplex = info.supportedDuplexModes().contains(QPrinter::DuplexLongSide);
    return capabilities;
}

} // namespace

bool DesktopPrinters::IsServerSilent()
{
    if (mServer.expiry.hasExpired()) {
        mServer.silent = IsSilentFor(mAnswerTime);
        mServer.expiry.setRemainingTime(kFactsLifetime);
        if (!mServer.silent) {
            mServer.toldOfSilence = false;
        } else if (!mServer.toldOfSilence) {
            mServer.toldOfSilence = true;
            RVErrorRecord::ShowMessage(Str::OnlyPdfPrinters);
        }
    }
    return mServer.silent;
}

std::vector<PrinterBlock> DesktopPrinters::Printers()
{
    QStringList queues;
    if (!IsServerSilent()) {
        queues = QPrinterInfo::availablePrinterNames();
        if (const qsizetype preferred = queues.indexOf(QPrinterInfo::defaultPrinterName()); preferred > 0)
            queues.move(preferred, 0);
    }
    std::vector<PrinterBlock> printers;
    for (const QString& queue : queues)
        printers.push_back({queue, kCupsDriver, kCupsPort});

    QStringList devices = WinIni::Keys(u"devices");
    if (!devices.contains(kPdfPrinter, Qt::CaseInsensitive))
        printers.push_back({kPdfPrinter.toString(), kPdfDriver, kPdfPort});
    for (const QString& device : devices) {
        const QStringList parts = WinIni::GetString(u"devices", device).split(',');
        if (parts.size() > 1 && parts[0].trimmed().compare(kPdfDriver, Qt::CaseInsensitive) == 0)
            printers.push_back({device, kPdfDriver, parts[1].trimmed()});
    }
    return printers;
}

std::optional<PrinterCapabilities> DesktopPrinters::Capabilities(const PrinterBlock& printer)
{
    PrinterCapabilities capabilities;
    if (printer.driver == kPdfDriver) {
        for (const QPageSize::PageSizeId paper : kPdfPapers)
            capabilities.papers.push_back(PdfPaper(paper));
        capabilities.bins = {PaperBin::ManualFeed, PaperBin::EnvelopeFeeder};
        capabilities.duplex = true;
        capabilities.writesFiles = true;
        return capabilities;
    }

    return FactsOf(printer.device).capabilities;
}

const DesktopPrinters::QueueFacts& DesktopPrinters::FactsOf(const QString& queue)
{
    static const QueueFacts unknown;
    if (IsServerSilent())
        return unknown;
    QueueFacts& facts = mFacts[queue];
    if (facts.expiry.hasExpired()) {
        {
            const CursorScope hourglass;
            const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
            facts.capabilities = CapabilitiesOf(info);
            const PaperId paper = PaperOf(info.defaultPageSize()).id;
            facts.defaultPaper = PaperSize(paper).isValid() ? std::optional(paper) : std::nullopt;
        }
        facts.feeders = FeedersOf(queue, mAnswerTime);
        if (facts.capabilities) {
            for (const auto& [bin, name] : facts.feeders)
                facts.capabilities->bins.push_back(bin);
        }
        facts.expiry.setRemainingTime(kFactsLifetime);
    }
    return facts;
}

DeviceMode DesktopPrinters::DefaultMode(const PrinterBlock& printer)
{
    DeviceMode mode;
    if (printer.driver != kPdfDriver) {
        if (const auto paper = FactsOf(printer.device).defaultPaper)
            mode.paper = *paper;
    }
    return mode;
}

// Through lp rather than QPrinter, which does not report a job that the printing system refuses.
PrintReceipt DesktopPrinters::SubmitToQueue(const PrintRequest& request)
{
    QStringList options{"media=" + MediaName(request.sheet), "print-scaling=none",
                        request.duplex ? "sides=two-sided-long-edge" : "sides=one-sided"};
    if (request.bin != PaperBin::Automatic) {
        const auto& feeders = FactsOf(request.printer.device).feeders;
        if (const auto slot = feeders.find(request.bin); slot != feeders.end())
            options << "InputSlot=" + slot->second;
    }
    QStringList arguments{"-d", request.printer.device, "-t", request.title};
    for (const QString& option : options)
        arguments += {"-o", option};
    arguments << "--" << request.pdfPath;
    const CommandResult sent = Run("lp", arguments, mHandOverTime);
    if (sent.unanswered)
        return {.error = FormatString(Str::PrintingSystemSilent, request.printer.device), .unanswered = true};
    if (!sent.error.isEmpty())
        return {IsPrintingSystemRunning(mAnswerTime) ? sent.error : LoadString(Str::PrintingSystemDown), {}};
    // A stopped queue takes the job all the same, and holds it.
    if (IsStoppedQueue(Run("lpoptions", {"-p", request.printer.device}, mAnswerTime).output))
        return {{}, {}, FormatString(Str::PrinterStopped, request.printer.device)};
    return {};
}

PrintReceipt DesktopPrinters::Submit(const PrintRequest& request)
{
    return request.printer.driver == kPdfDriver ? SaveInFolder(request) : SubmitToQueue(request);
}
