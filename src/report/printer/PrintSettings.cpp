/*
 * Settles which printer, mode and sheet a print run uses. GetPrinterNames fills gaps in the
 * settings passed to it, and the other functions build on a chosen printer to ask for its mode or
 * capabilities, or to assemble a job.
 */
#include "report/printer/PrintSettings.h"

#include "report/Report.h"
#include "report/printer/PrintDialog.h"
#include "res/Strings.h"
#include "res/ids/Common.h"
#include "workspace/Workspace.h"

PrintSettings& GlobalPrintSettings()
{
    static PrintSettings settings;
    return settings;
}

std::optional<PrinterBlock> MNReport::GetPrinterNames(PrintSettings& settings, ShowErrors showErrors)
{
    // The caller's printer comes first, then the shared one, then the first that the backend
    // lists. Only that last case also loads a mode; a printer taken from the shared settings
    // arrives without its mode.
    if (!settings.printer)
        settings.printer = GlobalPrintSettings().printer;
    if (settings.printer)
        return settings.printer;

    const std::vector<PrinterBlock> printers = PrinterBackend::Current().Printers();
    if (printers.empty()) {
        if (showErrors == ShowErrors::Yes)
            ShowPrintDlgError(PrintDlgError::NoDefaultPrinter);
        return std::nullopt;
    }
    settings.printer = printers.front();
    LoadDriverDevMode(settings);
    return settings.printer;
}

void LoadDriverDevMode(PrintSettings& settings)
{
    if (settings.printer)
        settings.mode = PrinterBackend::Current().DefaultMode(*settings.printer);
}

std::optional<PrinterCapabilities> GetDriverCapabilities(PrintSettings& settings)
{
    // This can write a printer and a mode into the caller's settings, although the function only
    // asks a question.
    const auto printer = MNReport::GetPrinterNames(settings, ShowErrors::No);
    return printer ? PrinterBackend::Current().Capabilities(*printer) : std::nullopt;
}

QSize SheetSizeOf(const DeviceMode& mode)
{
    const QSize size = PaperSize(mode.paper);
    return size.isValid() ? size : kLetterSheet;
}

PrintJobBlock MakePrintJobBlock(const PrinterBlock& printer, const PrintSettings& settings)
{
    PrinterBackend& backend = PrinterBackend::Current();
    // The printer argument decides, not settings.printer. The same mode serves the job and its
    // paper size, so the two agree.
    const DeviceMode mode = settings.mode ? *settings.mode : backend.DefaultMode(printer);
    return {.mainWindow = Workspace::Current().Frame().MainWindow(),
            .backend = &backend,
            .printer = printer,
            .mode = mode,
            .paperSize = SheetSizeOf(mode),
            .title = {PrintJobTitle()}};
}

QString PrintJobTitle()
{
    return LoadString(Str::ProductName) + " - " + Workspace::Current().Session().UserName();
}
