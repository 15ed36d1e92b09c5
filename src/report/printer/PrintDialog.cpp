/*
 * Runs the print setup dialog on a copy of the caller's settings, which are overwritten only in
 * CanClose. SetupWindow lists the printers and shows the current mode; each later change of
 * printer goes through ShowPaper, which refills the paper and source lists and notes whether the
 * device is a plotter. CmOk uses that note and looks the printer up again before it lets the
 * dialog close normally.
 */
#include "report/printer/PrintDialog.h"

#include "report/Report.h"
#include "res/Strings.h"
#include "res/ids/Printing.h"
#include "rvos/Errors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <algorithm>

using namespace print_setup;

namespace {

// A bin other than manual feed and the envelope feeder gets the automatic name.
QString BinName(PaperBin bin)
{
    return LoadString(bin == PaperBin::ManualFeed       ? Str::BinManualFeed
                      : bin == PaperBin::EnvelopeFeeder ? Str::BinEnvelopeFeeder
                                                        : Str::BinAutomatic);
}

void SelectData(QComboBox& list, int value)
{
    // A value that is not in the list gives -1 from findData, which becomes the first row. A list
    // with fewer than two rows offers no choice and is disabled.
    list.setCurrentIndex(std::max(list.findData(value), 0));
    list.setEnabled(list.count() > 1);
}

} // namespace

void ShowPrintDlgError(PrintDlgError error)
{
    if (error == PrintDlgError::NoDefaultPrinter)
        RVErrorRecord::ShowMessage(Str::NoDefaultPrinter);
    else
        RVErrorRecord::ShowText(FormatString(Str::PrintDialogFailure, int(error)));
}

MNPrintDialog::MNPrintDialog(HelpId helpContext, QWidget* parent, PrintSettings& settings, ShowErrors showErrors)
    : MNDialog(helpContext, parent, Dlg::PrintSetup), mSettings(settings), mShowErrors(showErrors)
{
    ShowControl(Job, false);
    ShowControl(PaperTest, false);
    // The pattern also accepts an empty field, which CanClose turns into one copy.
    Control<QLineEdit>(Copies).setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this));
}

void MNPrintDialog::OfferJobOptions(std::function<void(QWidget*)> paperHandling)
{
    ShowControl(Job, true);
    ShowControl(PaperTest, true);
    OnCommand(PaperTest, [this, run = std::move(paperHandling)] { run(this); });
}

void MNPrintDialog::SetupWindow()
{
    PrinterBackend& backend = PrinterBackend::Current();
    // GetPrinterNames may fill in a printer and a mode. Working on a copy keeps these out of the
    // caller's settings if the user cancels.
    PrintSettings shown = mSettings;
    const auto printer = MNReport::GetPrinterNames(shown, ShowErrors::No);
    mPrinters = backend.Printers();
    if (mPrinters.empty()) {
        if (mShowErrors == ShowErrors::Yes)
            ShowPrintDlgError(PrintDlgError::NoDefaultPrinter);
        EndDialog(Ctl::Cancel);
        return;
    }

    auto& printers = Control<QComboBox>(Printer);
    for (const PrinterBlock& each : mPrinters)
        printers.addItem(each.device);
    printers.setCurrentIndex(printer ? std::max(printers.findText(printer->device), 0) : 0);
    // Connected only after the list is filled and its row set, so that those steps don't trigger
    // ShowPaper. A new printer brings its default paper and source; orientation and copies stay as
    // the user left them.
    connect(&printers, &QComboBox::currentIndexChanged, this,
            [this, &backend] { ShowPaper(backend.DefaultMode(ChosenPrinter())); });

    const DeviceMode mode = shown.mode ? *shown.mode : backend.DefaultMode(ChosenPrinter());
    ShowPaper(mode);
    SetChecked(mode.orientation == Orientation::Landscape ? Landscape : Portrait);
    SetControlText(Copies, QString::number(mode.copies));
    SetChecked(PrintToFile, shown.printToFile);
}

const PrinterBlock& MNPrintDialog::ChosenPrinter() const
{
    // Rows were added in the order of mPrinters, so the row number is the index. This needs a
    // printer to be present, which is why SetupWindow leaves early when there are none.
    return mPrinters[Control<QComboBox>(Printer).currentIndex()];
}

void MNPrintDialog::ShowPaper(const DeviceMode& mode)
{
    const PrinterCapabilities capabilities =
        PrinterBackend::Current().Capabilities(ChosenPrinter()).value_or(PrinterCapabilities());
    mIsPlotter = capabilities.isPlotter;

    auto& papers = Control<QComboBox>(Paper);
    // This runs again for each newly chosen printer, so the rows of the previous one must go
    // first.
    papers.clear();
    for (const PaperInfo& paper : capabilities.papers)
        papers.addItem(paper.name, int(paper.id));
    SelectData(papers, int(mode.paper));

    auto& sources = Control<QComboBox>(Source);
    sources.clear();
    sources.addItem(BinName(PaperBin::Automatic), int(PaperBin::Automatic));
    for (const PaperBin bin : capabilities.bins)
        sources.addItem(BinName(bin), int(bin));
    SelectData(sources, int(mode.bin));
}

void MNPrintDialog::CmOk()
{
    // The printer may have disappeared since the list was filled. That case comes first when
    // choosing the message, even for a plotter.
    const bool isGone = !PrinterBackend::Current().FindPrinter(ChosenPrinter().device);
    if (!isGone && !mIsPlotter) {
        MNDialog::CmOk();
        return;
    }
    if (mShowErrors == ShowErrors::Yes) {
        if (isGone)
            ShowPrintDlgError(PrintDlgError::PrinterNotFound);
        else
            RVErrorRecord::ShowMessage(Str::PlottersNotSupported, Box::Information);
    }
    EndDialog(Ctl::Cancel);
}

bool MNPrintDialog::CanClose()
{
    DeviceMode mode;
    // When the printer reports no papers the list is empty and has no current data, so the paper
    // keeps the default of DeviceMode. The source list needs no such test, since it holds at least
    // the automatic row.
    if (const QVariant paper = Control<QComboBox>(Paper).currentData(); paper.isValid())
        mode.paper = PaperId{paper.toInt()};
    mode.bin = PaperBin{Control<QComboBox>(Source).currentData().toInt()};
    mode.orientation = IsChecked(Landscape) ? Orientation::Landscape : Orientation::Portrait;
    // Empty text, or a number too large for int, converts to 0 and so becomes 1.
    mode.copies = std::max(ControlText(Copies).toInt(), 1);
    mSettings = {ChosenPrinter(), mode, IsChecked(PrintToFile)};
    return true;
}
