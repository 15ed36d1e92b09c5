/*
 * Picks the printer backend in use, looks printers up in its list by name, and turns paper numbers
 * into upright sizes.
 */
#include "platform/printing/Printers.h"

#include "platform/printing/DesktopPrinters.h"
#include "rvos/Units.h"

#include <QPageSize>

#include <algorithm>

PrinterBackend& PrinterBackend::Current()
{
    if (PrinterBackend* installed = Installed())
        return *installed;
    // Built on the first call that finds nothing installed, then kept, so the queue facts it
    // caches outlive a single dialog.
    static DesktopPrinters desktop;
    return desktop;
}

std::optional<PrinterBlock> PrinterBackend::FindPrinter(const QString& device)
{
    for (const PrinterBlock& printer : Printers()) {
        if (printer.device.compare(device, Qt::CaseInsensitive) == 0)
            return printer;
    }
    return std::nullopt;
}

QSize PaperSize(PaperId paper)
{
    const QPageSize::PageSizeId id = QPageSize::id(static_cast<int>(paper));
    if (id == QPageSize::Custom)
        return {};
    // Metric papers start from their millimetres, as Qt rounds its inches: A4, 210 x 297 mm, gives
    // 8268 x 11693.
    const bool metric = QPageSize::definitionUnits(id) == QPageSize::Millimeter;
    const QSize size = (metric ? QPageSize::definitionSize(id) * kMilsPerInch / kMillimetersPerInch
                               : QPageSize::size(id, QPageSize::Inch) * kMilsPerInch)
                           .toSize();
    return {std::min(size.width(), size.height()), std::max(size.width(), size.height())};
}
