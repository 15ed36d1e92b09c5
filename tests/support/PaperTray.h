// A stack of paper on its way through a one-sided printer. Pages are told apart by a footer such as "P3".
#pragma once

#include "support/PdfText.h"

#include <algorithm>
#include <vector>

namespace tray {

struct Mechanics
{
    bool printsOnUnderside;
    bool feedsFromBottom;
    bool stacksFaceDown;
    bool turnsEnds; // the edge that went in first becomes the foot of the page
};

struct Imprint
{
    QString text;
    bool upsideDown;
};

struct Sheet
{
    std::vector<Imprint> up;
    std::vector<Imprint> down;
};

// Top sheet first. "Upside down" is with the head away from the viewer, or away from the printer.
using Stack = std::vector<Sheet>;

inline Stack TurnedOver(Stack stack)
{
    std::ranges::reverse(stack);
    for (Sheet& sheet : stack)
        std::swap(sheet.up, sheet.down);
    return stack;
}

inline Stack TurnedRound(Stack stack)
{
    for (Sheet& sheet : stack) {
        for (auto* side : {&sheet.up, &sheet.down}) {
            for (Imprint& imprint : *side)
                imprint.upsideDown = !imprint.upsideDown;
        }
    }
    return stack;
}

// The output, with the side just printed facing up.
inline Stack Feed(const Mechanics& printer, Stack tray, const std::vector<Imprint>& pages)
{
    if (printer.feedsFromBottom)
        std::ranges::reverse(tray);
    for (size_t i = 0; i < pages.size(); ++i) {
        Sheet& sheet = tray.at(i);
        if (printer.printsOnUnderside)
            std::swap(sheet.up, sheet.down);
        sheet.up.push_back({pages[i].text, pages[i].upsideDown != printer.turnsEnds});
    }
    if (!printer.stacksFaceDown)
        std::ranges::reverse(tray);
    return tray;
}

// As the user is told to hold a stack: what was printed first faces up and stands upright.
inline Stack Oriented(Stack stack)
{
    if (!stack.front().down.empty())
        stack = TurnedOver(stack);
    return stack.front().up.front().upsideDown ? TurnedRound(stack) : stack;
}

inline std::vector<Imprint> PageNumbers(const PdfPages& pages)
{
    std::vector<Imprint> imprints;
    for (const PdfPage& page : pages) {
        const QString number = WordsLike({page}, "P\\d+").value(0);
        imprints.push_back({number, !number.isEmpty() && page.Find(number).top() < page.size.height() / 2});
    }
    return imprints;
}

inline QString Describe(const Stack& stack)
{
    QStringList sides;
    for (const Sheet& sheet : stack) {
        for (const auto& side : {sheet.up, sheet.down}) {
            for (const Imprint& imprint : side) {
                if (!imprint.text.isEmpty())
                    sides << imprint.text + (imprint.upsideDown ? "!" : "");
            }
            sides << "/";
        }
    }
    return sides.join("");
}

} // namespace tray
