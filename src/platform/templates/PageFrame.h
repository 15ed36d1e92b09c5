// The changeable area of a dialog, which shows one page template at a time.
#pragma once

#include "res/DialogTemplate.h"

#include <QFrame>

class PageFrame : public QFrame
{
    Q_OBJECT

public:
    /// Takes the size of the largest of `pages`, so that the dialog keeps its size from page to page.
    PageFrame(const std::vector<DlgId>& pages, QWidget* parent);

    /// Builds the page in place of the current one; its controls follow the frame in the tab order.
    void ShowPage(const DialogTemplate& page);

    /// The controls are gone at once for every purpose, but live until any handler of theirs has returned.
    void RemovePage();

    QWidget* Page() const { return mPage; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    bool hasHeightForWidth() const override { return false; }

private:
    QSize mLargestPage{0, 0};
    QWidget* mPage = nullptr;
};
