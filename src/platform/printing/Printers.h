// The printers of the desktop. A job is handed over as a finished PDF.
#pragma once

#include "rvos/Seam.h"

#include <QSize>
#include <QString>

#include <optional>
#include <vector>

enum class Orientation { Portrait = 1, Landscape = 2 };

/// A paper number as saved styles hold it (QPageSize::windowsId).
enum class PaperId { Custom = 0, Letter = 1, A4 = 9, Envelope10 = 20 };

/// A paper source as saved styles hold it.
enum class PaperBin { Automatic = 0, ManualFeed = 4, EnvelopeFeeder = 5 };

/// The names of one printer.
struct PrinterBlock
{
    QString device;
    QString driver;
    QString port;

    bool operator==(const PrinterBlock&) const = default;
};

/// How a printer is set up for a job.
struct DeviceMode
{
    PaperId paper = PaperId::Letter;
    Orientation orientation = Orientation::Portrait;
    PaperBin bin = PaperBin::Automatic;
    int copies = 1;

    bool operator==(const DeviceMode&) const = default;
};

struct PaperInfo
{
    PaperId id;
    QString name;
};

struct PrinterCapabilities
{
    std::vector<PaperInfo> papers;
    std::vector<PaperBin> bins;
    bool duplex = false;
    int landscapeAngle = 90;  ///< degrees by which a landscape page is turned on the paper
    bool writesFiles = false; ///< there is no paper to turn or reload
    bool isPlotter = false;
};

struct PrintRequest
{
    PrinterBlock printer;
    QString title;
    QString pdfPath;
    QSize sheet; ///< thousandths of an inch
    PaperBin bin = PaperBin::Automatic;
    bool duplex = false; ///< turned on the long edge
};

struct PrintReceipt
{
    QString error;           ///< empty when the printer took the job
    QString savedAs;         ///< the file that a printer without paper wrote
    QString notice;          ///< what the user is to know of a job that was taken, such as that it waits
    bool unanswered = false; ///< the printing system did not answer in time; the error says so in full
};

/// Takes the place of the desktop's printers while it exists.
class PrinterBackend : public Seam<PrinterBackend>
{
public:
    /// Every printer, the default one first.
    virtual std::vector<PrinterBlock> Printers() = 0;
    /// Nothing when the printer cannot be asked.
    virtual std::optional<PrinterCapabilities> Capabilities(const PrinterBlock& printer) = 0;
    virtual DeviceMode DefaultMode(const PrinterBlock& printer) = 0;
    virtual PrintReceipt Submit(const PrintRequest& request) = 0;

    std::optional<PrinterBlock> FindPrinter(const QString& device);

    static PrinterBackend& Current();
};

/// The upright size of a paper in thousandths of an inch; invalid for an unknown number.
QSize PaperSize(PaperId paper);
