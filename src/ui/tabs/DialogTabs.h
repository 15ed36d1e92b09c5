// The page tabs of a dialog, in one or more rows. The row of the current tab is always the lowest,
// so that this tab joins the page below it.
#pragma once

#include "ui/tabs/TabStrip.h"

class QShortcut;

class MNDlgTabsControl : public TabStrip
{
    Q_OBJECT

public:
    explicit MNDlgTabsControl(QWidget* parent = nullptr);

    /// The tabs fill the rows one after another. A caption may mark its Alt key with '&'.
    void Initialize(std::vector<TabRecord> tabs, int rows, int columns);

    QRect TabRect(int index) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void CaptionsChanged() override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int RowHeight() const;
    QFont CurrentTabFont() const;
    void DrawTab(QPainter& painter, int index) const;

    int mRows = 1;
    int mColumns = 1;
    std::vector<QShortcut*> mMnemonics;
};
