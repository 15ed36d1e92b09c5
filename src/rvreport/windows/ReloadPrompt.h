// The question between the two passes of a double-sided job on a printer that prints one side at a time.
#pragma once

class QWidget;
struct PaperHandling;

/// Shows how to put the stack back into the tray; false when the user cancels.
bool AskToReload(QWidget* parent, const PaperHandling& handling, bool sideways);
