// Print Setup: the choice of the printer and of its paper.
//
//     MNPrintDialog dialog(Help::PrintSetup, this, settings, ShowErrors::Yes);
//     dialog.OfferJobOptions([](QWidget* parent) { RunPaperHandlingTest(parent); });
//     dialog.Execute();
#pragma once

#include "report/printer/PrintSettings.h"
#include "ui/Dialog.h"

#include <functional>

enum class PrintDlgError { NoDefaultPrinter = 4104, PrinterNotFound = 4107 };

void ShowPrintDlgError(PrintDlgError error);

class MNPrintDialog : public MNDialog
{
public:
    /// OK writes into `settings`. It ends as cancelled when there is no printer, or the chosen one is a plotter.
    MNPrintDialog(HelpId helpContext, QWidget* parent, PrintSettings& settings, ShowErrors showErrors);

    /// Adds the copies, printing to a file, and the Paper Handling button, which calls `paperHandling`.
    void OfferJobOptions(std::function<void(QWidget* parent)> paperHandling);

    void CmOk() override;

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    const PrinterBlock& ChosenPrinter() const;
    void ShowPaper(const DeviceMode& mode);

    PrintSettings& mSettings;
    ShowErrors mShowErrors;
    std::vector<PrinterBlock> mPrinters;
    bool mIsPlotter = false;
};
