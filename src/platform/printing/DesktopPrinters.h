// The printers that CUPS knows, and the PDF printers, which write each job into a folder.
//
// There is always the PDF printer named below. The [devices] section of win.ini adds others, as "Name=pdf,PORT", or
// takes one away, as "Name="; [ports] gives each port its folder, which is otherwise the user's documents folder.
#pragma once

#include "platform/printing/Printers.h"

#include <QDeadlineTimer>

#include <map>

class DesktopPrinters final : public PrinterBackend
{
public:
    static constexpr QStringView kPdfPrinter = u"PDF Printer";

    std::vector<PrinterBlock> Printers() override;
    std::optional<PrinterCapabilities> Capabilities(const PrinterBlock& printer) override;
    DeviceMode DefaultMode(const PrinterBlock& printer) override;
    PrintReceipt Submit(const PrintRequest& request) override;

private:
    // What a queue offers changes seldom. Kept a while, it is asked once for a dialog and the print that follows.
    struct QueueFacts
    {
        std::optional<PrinterCapabilities> capabilities;
        std::optional<PaperId> defaultPaper;
        std::map<PaperBin, QString> feeders;
        QDeadlineTimer expiry;
    };

    const QueueFacts& FactsOf(const QString& queue);
    PrintReceipt SubmitToQueue(const PrintRequest& request);

    std::map<QString, QueueFacts> mFacts;
};
