// Shows and prints how to load a printer's paper. The report library must be loaded.
#pragma once

#include "report/printer/PrintSettings.h"
#include "ui/Dialog.h"

class MNOrient6Dlg : public MNDialog
{
public:
    MNOrient6Dlg(QWidget* parent, PageFormat paper, const PaperHandling& handling, int landscapeAngle);

    /// Whether the user left with OK and asked for the instructions on paper.
    bool WantsPrint() const;
};

void PrintPaperHandlingInstructions(PrintSettings& settings, const PaperHandling& handling, PageFormat paper);

/// Runs the dialog, and prints the instructions if it asks for that.
void ShowPaperHandlingInstructions(QWidget* parent, PrintSettings& settings, const PaperHandling& handling,
                                   PageFormat paper);
