// Shows the fields of a label layout on a blank label.
#pragma once

#include "entry/formats/LabelLayout.h"

#include <QWidget>

// Keeps its own layout and gives out the rectangles of its fields; the size hint is also the
// minimum, so a Qt layout leaves the room for dropping new lines.
class LayoutGridControl : public QWidget
{
public:
    explicit LayoutGridControl(QWidget* parent);

    const LabelLayout& Layout() const { return mLayout; }
    void SetLayout(LabelLayout layout);
    // In widget coordinates, one row per layout line; outdated after a resize.
    LayoutRects FieldRects() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int CornerSize() const;
    int BlockHeight() const;

    LabelLayout mLayout;
};
