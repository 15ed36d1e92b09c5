// The dispatch: from the type of a run to its generator.
#include "links/merge/MailMerge.h"
#include "report/Report.h"
#include "report/ReportLibrary.h"
#include "report/generators/ListReport.h"
#include "report/generators/MergeFileReport.h"
#include "report/generators/PanelReports.h"
#include "workspace/Workspace.h"

#include <QWidget>

#include <algorithm>
#include <memory>

namespace {

// Returns null for a type that has no generator here, which Print treats as a stopped job. The
// word processor type does not come this way, as RunReport handles it first.
std::unique_ptr<MNReport> MakeGenerator(const ReportRun& run)
{
    switch (const ReportType type = run.params.Type()) {
    case ReportType::AddressBook:
    case ReportType::PhoneBook:
        return std::make_unique<MNRVAddressReport>(run);
    case ReportType::Labels:
        return std::make_unique<MNLabelReport>(run);
    case ReportType::Envelopes:
        return std::make_unique<MNEnvelopeReport>(run);
    case ReportType::RotaryCards:
        return std::make_unique<MNRotaryReport>(run);
    default:
        return IsListReport(type) || type == ReportType::MailMerge ? std::make_unique<MNListReport>(run) : nullptr;
    }
}

// True when the options dialog is to be shown again.
bool Print(ReportRun run, QWidget* mainWindow)
{
    // Without a printer mode, or with a count below 1 in it, one copy is printed: 0 becomes 1,
    // while 3 stays 3.
    run.params.printerCopies = run.settings.mode ? std::max(run.settings.mode->copies, 1) : 1;
    // This calls through the bound table, so the report library must already be loaded. A preview
    // skips the question, and a refusal ends the run without a return to the options.
    if (!run.preview && !ReportExports().GETPRINTTOFILE(mainWindow, run.settings.printToFile, run.title))
        return false;
    const std::unique_ptr<MNReport> report = MakeGenerator(run);
    const JobResult result = report ? report->GenerateReport() : JobResult::Stopped;
    const bool cancelled = ReportExports().PRDIDUSERCANCEL();
    // Cancelling a preview leads back to the options; cancelling a print does so only if the
    // generator itself asks for it.
    return (run.preview && cancelled) || result == JobResult::BackToOptions;
}

} // namespace

bool MNReport::RunReport(ReportParams& params, bool preview)
{
    QWidget* mainWindow = Workspace::Current().Frame().MainWindow();
    if (mainWindow)
        mainWindow->repaint();

    PrintSettings& settings = GlobalPrintSettings();
    const ReportRun run{params, settings, preview, {PrintJobTitle()}};
    if (params.Type() == ReportType::WordProcessor) {
        if (MergeFileReport(run).GenerateReport() == JobResult::Done)
            RunWPMailMerge();
        return false;
    }

    const bool again = Print(run, mainWindow);
    if (!again) {
        // The printer and its mode last while the user goes back and forth between options and
        // preview, and are dropped once the run is over.
        settings.printer.reset();
        settings.mode.reset();
    }
    return again;
}
