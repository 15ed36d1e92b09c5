// The paper-handling test: it prints sample sheets, asks how they came out, and saves what that tells of the printer.
#pragma once

class QWidget;

/// True when the test ran to its end and its findings were saved.
bool RunPaperHandlingTest(QWidget* parent);

/// Lets the user choose the printer that is tested; true for OK.
bool PaperTestPrinterSetup(QWidget* parent);

/// Chooses the usual printer for the test unless it has one; false, and the user knows, when there is none.
bool PreparePaperTestPrinter();
