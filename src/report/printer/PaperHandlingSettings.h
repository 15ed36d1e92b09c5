// What the user's settings keep of each printer's paper handling: seven flags as "TFTFFTT", then optionally a comma
// and a count, and anywhere the word LOWMEMORY.
#pragma once

#include "rvreport/ReportRecords.h"

/// The defaults when nothing is saved for the printer.
PaperHandling ReadPaperHandling(const PrinterBlock& printer);

/// Saves the seven flags, and keeps whatever followed them.
void WritePaperHandling(const PrinterBlock& printer, const PaperHandling& handling);
