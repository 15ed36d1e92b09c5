// The only printer there is while it exists. It keeps every job, read back from its PDF.
#pragma once

#include "platform/printing/Printers.h"
#include "support/PdfText.h"

class TestPrinter final : public PrinterBackend
{
public:
    struct Job
    {
        PrintRequest request;
        PdfPages pages;
    };

    std::vector<PrinterBlock> Printers() override { return printers; }
    std::optional<PrinterCapabilities> Capabilities(const PrinterBlock&) override { return capabilities; }
    DeviceMode DefaultMode(const PrinterBlock&) override { return {}; }
    PrintReceipt Submit(const PrintRequest& request) override
    {
        if (error.isEmpty())
            jobs.push_back({request, ReadPdf(request.pdfPath)});
        return {.error = error, .unanswered = unanswered};
    }

    std::vector<PrinterBlock> printers{{"Printer", "test", "LPT1:"}};
    std::optional<PrinterCapabilities> capabilities = PrinterCapabilities{
        .papers = {{PaperId::Letter, "Letter"}, {PaperId::A4, "A4"}, {PaperId::Envelope10, "Envelope #10"}},
        .bins = {PaperBin::ManualFeed, PaperBin::EnvelopeFeeder},
        .duplex = true};
    QString error;           // refuses every job while it is set
    bool unanswered = false; // the error tells in full that the printing system did not answer
    std::vector<Job> jobs;
};
