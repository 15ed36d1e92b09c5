// A window's place, size and state as a section of the user's settings holds them: the main window's, or a view's.
#pragma once

#include <QPoint>
#include <QSize>

#include <optional>

class MNInitFile;

struct WindowPlacement
{
    std::optional<QPoint> position; ///< only when both of its keys are there
    std::optional<QSize> size;      ///< likewise
    Qt::WindowStates state;         ///< maximized, minimized or neither

    /// Both work on the selected section.
    static WindowPlacement Read(const MNInitFile& settings);
    void Write(MNInitFile& settings) const;
};
