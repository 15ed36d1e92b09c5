// The address book, from the database to a finished PDF, against the same lines drawn straight into one.
#include "SampleBook.h"
#include "Targets.h"
#include "report/Report.h"
#include "report/ReportLibrary.h"
#include "rvdb/AccessMgr.h"
#include "rvdb/Collector.h"
#include "rvdb/format/NameFormat.h"
#include "support/RecordingWorkspace.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

namespace {

// Offers a single printer and drops every job after counting it, so no time goes into a real
// device. It is not passed to the report; the count of jobs shows whether the reports reached it.
class DiscardingPrinter final : public PrinterBackend
{
public:
    std::vector<PrinterBlock> Printers() override { return {{"Printer", "bench", "NUL"}}; }
    std::optional<PrinterCapabilities> Capabilities(const PrinterBlock&) override { return PrinterCapabilities(); }
    DeviceMode DefaultMode(const PrinterBlock&) override { return {}; }
    PrintReceipt Submit(const PrintRequest&) override
    {
        ++jobs;
        return {};
    }

    int jobs = 0;
};

void PrintAddressBook(benchmark::State& state)
{
    const auto database = OpenSample(int(state.range(0)));
    const RecordingWorkspace workspace(*database);
    const ReportLibraryUse library;
    Require(library ? Status::Ok : Status::NotFound);
    DiscardingPrinter printer;
    for ([[maybe_unused]] auto _ : state) {
        // The search and the parameters are made anew in each iteration, so their setup is timed
        // with the report.
        MNAccessMgr search(*database);
        ReportParams params(search);
        params.Init(ReportType::AddressBook);
        params.ReadStyleSettings(ReportType::AddressBook, GlobalPrintSettings());
        MNReport::RunReport(params, false);
    }
    // Each iteration must have handed over exactly one job. Otherwise a report that stopped early
    // would pass for a fast one.
    Require(printer.jobs == state.iterations() ? Status::Ok : Status::NotReady);
}
BENCHMARK(PrintAddressBook)->Arg(1'000)->Arg(10'000);

// Collects the texts of each entry in name order, from the display name to the first line of the
// notes. Empty ones are removed at the end, for a null QString equals an empty one.
QStringList BookLines(MNDatabase& database)
{
    MNAccessMgr search(database);
    MNEntryCollector collector(IndexId::Name, search);
    MNEntry entry(database);
    QStringList lines;
    for (bool more = collector.First(entry); more; more = collector.Next(entry)) {
        const AddressFields& address = entry.Record().address;
        lines << RvdbFormatDisplayName(address) << (address.title + ' ' + address.company).trimmed()
              << RvdbFormatPostalAddress(address.work) << RvdbFormatPostalAddress(address.home);
        for (int row = 0; row < kPhoneRows; ++row)
            lines << RvdbFormatPhoneListText(address.phones[row], row);
        for (const EmailRow& email : address.emails)
            lines << email.address;
        lines << entry.Record().notes.FirstLine();
    }
    lines.removeAll(QString());
    return lines;
}

void DrawLinesIntoPdf(benchmark::State& state)
{
    constexpr int kLinesPerColumn = 60;
    constexpr QPoint kStep{3800, 160};
    // Read and formatted before the loop, so that only the drawing and the writing of the PDF are
    // timed.
    const QStringList lines = BookLines(*OpenSample(int(state.range(0))));
    for ([[maybe_unused]] auto _ : state) {
        QTemporaryFile file;
        Require(file.open() ? Status::Ok : Status::FileError);
        QPdfWriter writer(&file);
        writer.setResolution(kMilsPerInch);
        QPainter painter(&writer);
        painter.setFont(QFont("Times New Roman", 10));
        for (int line = 0; line < lines.size(); ++line) {
            if (line > 0 && line % (2 * kLinesPerColumn) == 0)
                writer.newPage();
            painter.drawText(line / kLinesPerColumn % 2 * kStep.x(), (line % kLinesPerColumn + 1) * kStep.y(),
                             lines[line]);
        }
    }
}
BENCHMARK(DrawLinesIntoPdf)->Arg(10'000);

const Targets kTargets{
    Ratio{"print 10,000 addresses, against 1,000", "PrintAddressBook/10000", "PrintAddressBook/1000", 12},
    Ratio{"print 10,000 addresses, against their bare lines", "PrintAddressBook/10000", "DrawLinesIntoPdf/10000", 3}};

} // namespace
