#include "ui/tabs/TabStrip.h"

#include "res/Strings.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <mutex>

namespace {

QString CurrentCaption(const TabStrip& strip)
{
    return strip.Count() > 0 ? WithoutMnemonic(strip.Tab(strip.GetCurTab()).caption) : QString();
}

class AccessibleTabStrip : public QAccessibleWidget
{
public:
    explicit AccessibleTabStrip(TabStrip* strip) : QAccessibleWidget(strip, QAccessible::PageTabList) {}

    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Value)
            return CurrentCaption(*static_cast<TabStrip*>(widget()));
        return QAccessibleWidget::text(which);
    }
};

QAccessibleInterface* MakeAccessible(const QString&, QObject* object)
{
    auto* strip = qobject_cast<TabStrip*>(object);
    return strip ? new AccessibleTabStrip(strip) : nullptr;
}

} // namespace

TabStrip::TabStrip(QWidget* parent) : QWidget(parent)
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(MakeAccessible); });
    setFocusPolicy(Qt::TabFocus);
}

void TabStrip::SetTabs(std::vector<TabRecord> tabs)
{
    mTabs = std::move(tabs);
    mCurrent = 0;
    CaptionsChanged();
    update();
}

TabRecord* TabStrip::FindTab(int index)
{
    return index >= 0 && index < Count() ? &mTabs[index] : nullptr;
}

void TabStrip::SetCurTab(int index)
{
    if (index == mCurrent || !FindTab(index))
        return;

    mCurrent = index;
    update();
    QAccessibleValueChangeEvent changed(this, CurrentCaption(*this));
    QAccessible::updateAccessibility(&changed);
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
    if (!FindTab(index))
        return;

    SetCurTab(index);
    emit TabChosen(index, choice);
}

int TabStrip::Neighbour(int steps) const
{
    return mTabs.empty() ? 0 : (mCurrent + steps + Count()) % Count();
}

void TabStrip::DrawFocus(QPainter& painter, const QRect& rect) const
{
    if (!hasFocus())
        return;

    QStyleOptionFocusRect option;
    option.initFrom(this);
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
        return Count() - 1;
    case Qt::Key_Space:
        return mCurrent;
    default:
        return std::nullopt;
    }
}
