// A double-sided job on a one-sided printer, with a user who reloads the paper as the prompt says.
#pragma once

#include "support/ModalScript.h"
#include "support/PaperTray.h"
#include "support/TestPrinter.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <functional>

namespace tray {

inline constexpr int kKindsOfPrinter = 16;

inline Mechanics KindOfPrinter(int kind)
{
    return {(kind & 1) != 0, (kind & 2) != 0, (kind & 4) != 0, (kind & 8) != 0};
}

/// Runs `print`, and describes the stack of sheets that the user holds after both passes.
inline QString PrintBothSides(const Mechanics& mechanics, const TestPrinter& printer, ModalScript& script,
                              const std::function<void()>& print)
{
    bool faceDown = false;
    script.ExpectDialog<QMessageBox>([&](QMessageBox& prompt) {
        faceDown = prompt.text().contains("facing down");
        prompt.button(QMessageBox::Ok)->click();
    });
    print();
    if (printer.jobs.size() != 2)
        return QString("%1 passes").arg(printer.jobs.size());

    const PdfPages& frontPages = printer.jobs[0].pages;
    const Stack fronts = Oriented(Feed(mechanics, Stack(frontPages.size()), PageNumbers(frontPages)));
    const Stack both = Feed(mechanics, faceDown ? TurnedOver(fronts) : fronts, PageNumbers(printer.jobs[1].pages));
    return Describe(Oriented(both));
}

} // namespace tray
