/*
 * Keeps all texts in mItems and shows the part that begins at mTop in the fixed rows. Scrolling
 * copies the edits back into the items, moves mTop and fills the rows again. GetItem also copies
 * the edits back first, so it returns what is on screen now.
 */
#include "ui/lists/FieldScroller.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

RVFieldScroller::RVFieldScroller(std::vector<Row> rows, QScrollBar& scrollBar)
    : mRows(std::move(rows)), mScrollBar(scrollBar)
{
    // The range is set before the signal is connected, so the setup triggers no scrolling.
    mScrollBar.setRange(0, 0);
    mScrollBar.setSingleStep(1);
    mScrollBar.setPageStep(RowCount());
    connect(&mScrollBar, &QScrollBar::valueChanged, this, &RVFieldScroller::EvVScroll);
}

void RVFieldScroller::AddItem(int id, const QString& label, const QString& text)
{
    mItems.push_back({id, label, text});

    // The rows must not shift sideways as longer labels scroll in.
    for (const Row& row : mRows) {
        const int width =
            row.label->fontMetrics().boundingRect(label).width() + row.label->fontMetrics().averageCharWidth();
        row.label->setMinimumWidth(std::max(row.label->minimumWidth(), width));
    }
}

std::optional<QString> RVFieldScroller::GetItem(int id)
{
    getDataFromUI();
    const auto item = std::ranges::find(mItems, id, &RVFieldScrollerItem::id);
    return item != mItems.end() ? std::optional(item->text) : std::nullopt;
}

void RVFieldScroller::SendDataToUI()
{
    // Ten items in four rows give a maximum of 6, so the last page is full. With three items the
    // maximum is 0, three rows are filled and the fourth is blank and disabled.
    mScrollBar.setMaximum(std::max(ItemCount() - RowCount(), 0));
    mRowsFilled = std::min(RowCount(), ItemCount() - mTop);
    for (int index = 0; index < RowCount(); ++index) {
        const bool filled = index < mRowsFilled;
        const RVFieldScrollerItem item = filled ? mItems[mTop + index] : RVFieldScrollerItem{};
        const Row& row = mRows[index];
        row.label->setText(item.label);
        // This overwrites what was typed, so the edits must have been read back before.
        row.edit->setText(item.text);
        row.edit->setEnabled(filled);
        if (filled)
            row.edit->setAccessibleName(item.label);
    }
}

void RVFieldScroller::EvVScroll(int top)
{
    // The edits still belong to the old mTop; changing it first would store their texts under the
    // wrong items.
    getDataFromUI();
    mTop = top;
    SendDataToUI();
}

void RVFieldScroller::getDataFromUI()
{
    for (int index = 0; index < mRowsFilled; ++index)
        mItems[mTop + index].text = mRows[index].edit->text();
}
