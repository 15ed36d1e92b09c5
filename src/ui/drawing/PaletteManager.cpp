/*
 * Keeps the current palette for the whole program and a list of windows to repaint. Realize swaps
 * the palette without repainting; QueryNewPalette returns to the program's own and repaints if
 * that brought in new colours. Windows are held weakly, so a destroyed one turns null in the list.
 */
#include "ui/drawing/PaletteManager.h"

#include "platform/Colors.h"

#include <algorithm>
#include <utility>

MNPaletteMgr& MNPaletteMgr::Instance()
{
    static MNPaletteMgr manager;
    return manager;
}

// mCurrent copies mProgramPalette, which must therefore be declared first in the class.
MNPaletteMgr::MNPaletteMgr()
    : mProgramPalette(std::make_shared<const Colors>(SetupSysColors())), mCurrent(mProgramPalette)
{
}

MNPaletteMgr::Colors MNPaletteMgr::SetupSysColors()
{
    return {Color::PastelGreen.rgb(),  Color::PastelBlue.rgb(),   Color::PastelPink.rgb(), Color::PastelYellow.rgb(),
            Color::PastelViolet.rgb(), Color::PastelOrange.rgb(), Color::LightGray.rgb()};
}

MNPaletteMgr::Palette MNPaletteMgr::Realize(Palette palette)
{
    // A null argument selects the program's palette, so mCurrent is never null and QueryNewPalette
    // may dereference what it gets back.
    return std::exchange(mCurrent, palette ? std::move(palette) : mProgramPalette);
}

MNPaletteMgr::Palette MNPaletteMgr::RegisterPalette(Colors colors)
{
    // The manager keeps no copy; the colours live as long as the returned pointer is shared.
    return std::make_shared<const Colors>(std::move(colors));
}

void MNPaletteMgr::UnregisterPalette(const Palette& palette)
{
    // Compares pointers, not colours: another table with equal contents does not count as current.
    if (palette == mCurrent)
        QueryNewPalette();
}

void MNPaletteMgr::RegisterWindow(QWidget* window)
{
    // Drops the entries of destroyed windows. A window registered twice is listed twice, and
    // UnregisterWindow removes one entry per call.
    mWindows.removeAll(nullptr);
    mWindows.append(window);
}

void MNPaletteMgr::UnregisterWindow(QWidget* window)
{
    mWindows.removeOne(window);
}

void MNPaletteMgr::PaletteChanged()
{
    for (QWidget* window : std::as_const(mWindows)) {
        if (window)
            window->update();
    }
}

int MNPaletteMgr::QueryNewPalette()
{
    const Palette previous = Realize();
    // Counts program colours that the previous palette lacked: if it had five of the seven, the
    // result is 2. If the program's palette was already current, it is 0 and nothing is repainted.
    const auto changed =
        std::ranges::count_if(*mProgramPalette, [&](QRgb color) { return !previous->contains(color); });
    if (changed > 0)
        PaletteChanged();
    return static_cast<int>(changed);
}
