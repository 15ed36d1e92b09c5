/*
 * Holds the tabs and the index of the current one, and turns clicks and keys into choices. A
 * derived class supplies the places through TabRect and follows new texts in CaptionsChanged.
 * SetCurTab only moves the selection, while Choose also emits TabChosen, even for the tab that is
 * already current.
 */
#include "ui/tabs/TabStrip.h"

#include "ui/tabs/AccessibleTabs.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <utility>

TabStrip::TabStrip(QWidget* parent) : QWidget(parent)
{
    MakeTabStripsAccessible();
    setFocusPolicy(Qt::TabFocus);
}

void TabStrip::SetTabs(std::vector<TabRecord> tabs)
{
    mTabs = std::move(tabs);
    // Set back before CaptionsChanged, so that a derived class does not meet an index from the old
    // list. No TabChosen is emitted.
    mCurrent = 0;
    CaptionsChanged();
    update();
}

TabRecord* TabStrip::FindTab(int index)
{
    // The pointer leads into the vector and is good only until SetTabs replaces it.
    return index >= 0 && index < Count() ? &mTabs[index] : nullptr;
}

void TabStrip::SetCurTab(int index)
{
    if (index == mCurrent || !FindTab(index))
        return;

    // The index changes before the announcement, which reads the new one from the strip.
    const int previous = std::exchange(mCurrent, index);
    update();
    AnnounceCurrentTab(*this, previous);
}

void TabStrip::SetText(int index, const QString& caption)
{
    if (TabRecord* tab = FindTab(index)) {
        tab->caption = caption;
        CaptionsChanged();
        update();
    }
}

void TabStrip::Choose(int index, TabChoice choice)
{
    // Tested here as well as in SetCurTab, or a wrong index would still emit the signal.
    if (!FindTab(index))
        return;

    SetCurTab(index);
    emit TabChosen(index, choice);
}

int TabStrip::Neighbour(int steps) const
{
    // Wraps around: one step back from tab 0 of 4 gives (0 - 1 + 4) % 4 = 3. Adding the count
    // keeps the sum from being negative for steps down to -Count().
    return mTabs.empty() ? 0 : (mCurrent + steps + Count()) % Count();
}

void TabStrip::DrawFocus(QPainter& painter, const QRect& rect) const
{
    if (!hasFocus())
        return;

    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Some styles draw the frame only after the keyboard has moved the focus; this state asks for
    // it in any case.
    option.state |= QStyle::State_KeyboardFocusChange;
    option.rect = rect;
    option.backgroundColor = palette().window().color();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void TabStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);

    for (int index = 0; index < Count(); ++index) {
        if (TabRect(index).contains(event->position().toPoint()))
            return Choose(index, TabChoice::Picked);
    }
}

void TabStrip::keyPressEvent(QKeyEvent* event)
{
    if (const auto index = TabForKey(event->key()))
        Choose(*index, TabChoice::Stepped);
    else
        QWidget::keyPressEvent(event);
}

std::optional<int> TabStrip::TabForKey(int key) const
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return Neighbour(-1);
    case Qt::Key_Right:
    case Qt::Key_Down:
        return Neighbour(1);
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        // An empty strip gives -1 here, which Choose turns away.
        return Count() - 1;
    case Qt::Key_Space:
        // Choosing the current tab again changes no selection but still emits TabChosen.
        return mCurrent;
    default:
        return std::nullopt;
    }
}
