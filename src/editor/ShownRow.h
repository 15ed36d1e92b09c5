// One row of the notes editor as it appears on the screen. A row that compares equal need not be drawn again.
#pragma once

#include <QString>

#include <vector>

class NoteDocument;
class QPainter;
class QPalette;
class QRect;

class ShownRow
{
public:
    ShownRow(const NoteDocument& note, int row);

    /// Draws in the painter's font, with the left edge of the text at `left`.
    void Paint(QPainter& painter, const QPalette& palette, const QRect& box, int left) const;

    bool operator==(const ShownRow&) const = default;

private:
    /// The characters between two tabs or other characters that leave no ink.
    struct Run
    {
        double x = 0;
        QString text;

        bool operator==(const Run&) const = default;
    };

    void PaintRuns(QPainter& painter, int left, int top) const;

    std::vector<Run> mRuns;
    double mSelectionLeft = 0;
    double mSelectionRight = 0;
    bool mLineEndSelected = false;
};
