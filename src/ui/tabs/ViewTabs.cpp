#include "ui/tabs/ViewTabs.h"

#include "platform/Colors.h"
#include "res/Strings.h"
#include "res/ids/Buttons.h"
#include "ui/drawing/Fonts.h"

#include <QFontInfo>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kSmallestFont = 6;
constexpr int kRecess = 2;   // how much shorter than the current tab the others are
constexpr int kShaded = 120; // and how much darker, in percent
constexpr qreal kCornerRadius = 3;

} // namespace

MNViewTabsControl::MNViewTabsControl(QWidget* parent) : TabStrip(parent), mBookColor(Color::Black)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    setAccessibleName(LoadString(Str::LetterTabs));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MNViewTabsControl::Initialize(std::vector<TabRecord> tabs)
{
    for (TabRecord& tab : tabs) {
        if (!tab.background.isValid())
            tab.background = palette().color(QPalette::Active, QPalette::Base);
        if (!tab.textColor.isValid())
            tab.textColor = palette().color(QPalette::Active, QPalette::Text);
    }
    SetTabs(std::move(tabs));
    SetBookColor(Color::Black);
}

void MNViewTabsControl::SetBkColor(int index, const QColor& color)
{
    if (TabRecord* tab = FindTab(index))
        tab->background = color;
    update();
}

void MNViewTabsControl::SetTextColor(int index, const QColor& color)
{
    if (TabRecord* tab = FindTab(index))
        tab->textColor = color;
    update();
}

void MNViewTabsControl::SetBookColor(const QColor& color)
{
    mBookColor = color;
    update();
}

QSize MNViewTabsControl::sizeHint() const
{
    const int line = fontMetrics().height();
    return {line + kRecess, Count() * line};
}

QRect MNViewTabsControl::TabRect(int index) const
{
    const auto edge = [this](int tab) { return tab * height() / std::max(Count(), 1); };
    return {0, edge(index), width(), edge(index + 1) - edge(index)};
}

// In a low window the letters shrink, so that all the tabs stay within reach.
QFont MNViewTabsControl::FittingFont() const
{
    QFont fitting = font();
    const int room = std::min(height() / std::max(Count(), 1), width() - kRecess);
    if (QFontInfo(fitting).pixelSize() > room)
        fitting.setPixelSize(std::max(room, kSmallestFont));
    return fitting;
}

void MNViewTabsControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), mBookColor);
    painter.setFont(FittingFont());
    for (int index = 0; index < Count(); ++index)
        DrawTab(painter, index);
}

void MNViewTabsControl::DrawTab(QPainter& painter, int index) const
{
    const TabRecord& tab = Tab(index);
    const bool current = index == GetCurTab();
    const QRect face = TabRect(index).adjusted(current ? 0 : 1, 0, current ? 0 : -kRecess, -1);

    painter.save();
    painter.setClipRect(face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(current ? tab.background : tab.background.darker(kShaded));
    painter.drawRoundedRect(QRectF(face).adjusted(-kCornerRadius, 0, 0, 0), kCornerRadius, kCornerRadius);

    painter.setFont(FontMgr::BoldFont(painter, current));
    painter.setPen(tab.textColor);
    painter.drawText(face, Qt::AlignCenter | Qt::TextDontClip, tab.caption);
    painter.restore();
    if (current)
        DrawFocus(painter, face);
}
