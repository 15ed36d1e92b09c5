// A list whose selection only the program changes. The arrow keys move the caret; a click or the space bar picks
// the row, and the owner decides what follows from that.
#pragma once

#include <QListWidget>

class PickListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit PickListBox(QWidget* parent = nullptr);

    void SetCaret(int row);

    void selectAll() override {}

signals:
    /// Once the mouse button is up again, so that a dialog can be opened; and once for a double click.
    void RowPicked(int row);
    void CharacterTyped(QChar character);
    /// A key that is neither a character nor Shift.
    void OtherKeyPressed();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    static constexpr int kNoRow = -1;

    int mPressedRow = kNoRow;
};
