// The program's colours: its own pastel palette and the colour tables of pictures read from files.
// The display shows any colour as it is, so all that is left to do when the desktop's colours change
// is to repaint the windows that asked for it.
#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class MNPaletteMgr
{
public:
    using Colors = QList<QRgb>;
    /// Stays registered for as long as somebody holds it.
    using Palette = std::shared_ptr<const Colors>;

    static MNPaletteMgr& Instance();

    const Palette& ProgramPalette() const { return mProgramPalette; }

    /// Makes `palette`, or else the program's, the current one, and returns the one before it.
    Palette Realize(Palette palette = {});

    Palette RegisterPalette(Colors colors);
    void UnregisterPalette(const Palette& palette);

    void RegisterWindow(QWidget* window);
    void UnregisterWindow(QWidget* window);

    /// Repaints the registered windows.
    void PaletteChanged();
    /// Goes back to the program's palette. Returns how many colours that changed.
    int QueryNewPalette();

private:
    MNPaletteMgr();
    static Colors SetupSysColors();

    Palette mProgramPalette;
    Palette mCurrent;
    QList<QPointer<QWidget>> mWindows;
};
