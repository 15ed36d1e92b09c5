// A list whose items the user reorders by dragging one up or down.
#pragma once

#include <QListWidget>

#include <optional>

class MNDragListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit MNDragListBox(QWidget* parent = nullptr);

protected:
    /// Moves the dragged item, with its data, to `newIndex`. False when there is no such place.
    virtual bool doDrag(int newIndex);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Drag
    {
        int index; ///< where the dragged item now stands
        QRect startSquare;
    };

    /// Beyond an edge this is the next row out of sight, which scrolls the list.
    int RowFor(QPoint point) const;

    std::optional<Drag> mDrag;
};
