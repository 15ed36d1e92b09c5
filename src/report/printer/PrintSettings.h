// The printer that a run has chosen and how it is set up, and the questions that can be put to it.
#pragma once

#include "rvreport/ReportRecords.h"

#include <optional>

/// Without a printer the default one is meant; without a mode, the printer's own settings.
struct PrintSettings
{
    std::optional<PrinterBlock> printer;
    std::optional<DeviceMode> mode;
    bool printToFile = false;
};

enum class ShowErrors { No, Yes };

/// The settings that the print commands and the report dispatch share.
PrintSettings& GlobalPrintSettings();

/// Sets the mode to the printer's own settings, when `settings` name a printer.
void LoadDriverDevMode(PrintSettings& settings);

/// Nothing when there is no printer or it cannot be asked. It shows no message.
std::optional<PrinterCapabilities> GetDriverCapabilities(PrintSettings& settings);

/// Upright; a letter sheet for a paper that is not known.
QSize SheetSizeOf(const DeviceMode& mode);

/// A job for that printer, under the name of the product and the user, with nothing known of its paper handling.
PrintJobBlock MakePrintJobBlock(const PrinterBlock& printer, const PrintSettings& settings);

/// "Ravelin AddressBook - " and the user's name.
QString PrintJobTitle();
