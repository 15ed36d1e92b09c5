#include "platform/printing/DesktopPrinters.h"

#include "platform/WinIni.h"
#include "res/Strings.h"
#include "res/ids/Printing.h"
#include "rvos/Clock.h"
#include "rvos/Units.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <map>

namespace {

const QString kPdfDriver = "pdf";
const QString kPdfPort = "PDF";
const QString kCupsDriver = "cups";
const QString kCupsPort = "CUPS";

constexpr int kQueryTimeoutMs = 5'000;
constexpr int kSubmitTimeoutMs = 120'000;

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
    QString error; // empty on success
};

CommandResult Run(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments, QIODevice::ReadOnly);
    if (process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return {QString::fromLocal8Bit(process.readAllStandardOutput()), {}};
    const QString complaint = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return {{}, complaint.isEmpty() ? FormatString(Str::PrintCommandFailed, program) : complaint};
}

// The queue's own names for its manual feed and its envelope feeder. Qt does not tell them.
std::map<PaperBin, QString> InputSlots(const QString& queue)
{
    std::map<PaperBin, QString> names;
    for (const QString& line : Run("lpoptions", {"-p", queue, "-l"}, kQueryTimeoutMs).output.split('\n')) {
        if (!line.startsWith("InputSlot/"))
            continue;
        for (const QString& slot : line.section(':', 1).remove('*').split(' ', Qt::SkipEmptyParts)) {
            if (slot.contains("env", Qt::CaseInsensitive))
                names.try_emplace(PaperBin::EnvelopeFeeder, slot);
            else if (slot.contains("manual", Qt::CaseInsensitive))
                names.try_emplace(PaperBin::ManualFeed, slot);
        }
    }
    return names;
}

QString MediaName(QSize sheet)
{
    const QSizeF inches = QSizeF(sheet) / kMilsPerInch;
    const QPageSize size(inches, QPageSize::Inch, {}, QPageSize::FuzzyOrientationMatch);
    if (size.id() != QPageSize::Custom)
        return size.key();
    return QString("Custom.%1x%2in").arg(inches.width()).arg(inches.height());
}

// Through lp rather than QPrinter, which does not report a job that the printing system refuses.
PrintReceipt SubmitToQueue(const PrintRequest& request)
{
    QStringList options{"media=" + MediaName(request.sheet), "print-scaling=none",
                        request.duplex ? "sides=two-sided-long-edge" : "sides=one-sided"};
    if (request.bin != PaperBin::Automatic) {
        const auto names = InputSlots(request.printer.device);
        if (const auto slot = names.find(request.bin); slot != names.end())
            options << "InputSlot=" + slot->second;
    }
    QStringList arguments{"-d", request.printer.device, "-t", request.title};
    for (const QString& option : options)
        arguments += {"-o", option};
    arguments << "--" << request.pdfPath;
    return {Run("lp", arguments, kSubmitTimeoutMs).error, {}};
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

} // namespace

std::vector<PrinterBlock> DesktopPrinters::Printers()
{
    QStringList queues = QPrinterInfo::availablePrinterNames();
    if (const qsizetype preferred = queues.indexOf(QPrinterInfo::defaultPrinterName()); preferred > 0)
        queues.move(preferred, 0);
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
            capabilities.papers.push_back(PaperOf(QPageSize(paper)));
        capabilities.bins = {PaperBin::ManualFeed, PaperBin::EnvelopeFeeder};
        capabilities.duplex = true;
        capabilities.writesFiles = true;
        return capabilities;
    }

    const QPrinterInfo info = QPrinterInfo::printerInfo(printer.device);
    if (info.isNull())
        return std::nullopt;
    QList<QPageSize> sizes = info.supportedPageSizes();
    // The list of envelope sizes starts on the first paper.
    std::stable_partition(sizes.begin(), sizes.end(),
                          [](const QPageSize& size) { return size.key().startsWith("Env"); });
    for (const QPageSize& size : sizes) {
        const PaperInfo paper = PaperOf(size);
        if (PaperSize(paper.id).isValid() && !std::ranges::count(capabilities.papers, paper.id, &PaperInfo::id))
            capabilities.papers.push_back(paper);
    }
    for (const auto& [bin, name] : InputSlots(printer.device))
        capabilities.bins.push_back(bin);
    capabilities.duplex = info.supportedDuplexModes().contains(QPrinter::DuplexLongSide);
    return capabilities;
}

DeviceMode DesktopPrinters::DefaultMode(const PrinterBlock& printer)
{
    DeviceMode mode;
    if (printer.driver != kPdfDriver) {
        const PaperId paper = PaperOf(QPrinterInfo::printerInfo(printer.device).defaultPageSize()).id;
        if (PaperSize(paper).isValid())
            mode.paper = paper;
    }
    return mode;
}

PrintReceipt DesktopPrinters::Submit(const PrintRequest& request)
{
    return request.printer.driver == kPdfDriver ? SaveInFolder(request) : SubmitToQueue(request);
}
