#include "ui/tabs/ViewTabs.h"

#include "platform/Colors.h"
#include "res/Strings.h"
#include "res/ids/Buttons.h"
#include "ui/drawing/Fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kSmallestFont = 6;
constexpr int kLowestLoneTab = 11; // lower tabs are drawn in pairs
constexpr int kRecess = 2;         // how much shorter than the current tab the others are
constexpr int kShaded = 120;       // and how much darker, in percent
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

// In a low window two tabs share a face, "AB", "CD", and each keeps its half of it for the mouse. An odd tab out is
// the first.
std::vector<MNViewTabsControl::Face> MNViewTabsControl::Faces() const
{
    const int tabsPerFace = height() < Count() * kLowestLoneTab ? 2 : 1;
    std::vector<Face> faces;
    for (int index = 0; index < Count(); ++index) {
        if (faces.empty() || (Count() - index) % tabsPerFace == 0)
            faces.push_back({.tab = index});
        Face& face = faces.back();
        face.rect |= TabRect(index);
        face.caption += Tab(index).caption;
        if (index == GetCurTab())
            face.tab = index;
    }
    return faces;
}

// The letters shrink, so that all the tabs stay within reach.
QFont MNViewTabsControl::FittingFont(const std::vector<Face>& faces) const
{
    QFont fitting = font();
    const int room = height() / std::max(static_cast<int>(faces.size()), 1);
    const auto isTooWide = [&](const Face& face) {
        return QFontMetrics(fitting).horizontalAdvance(face.caption) > width() - kRecess;
    };
    int size = QFontInfo(fitting).pixelSize();
    while (size > kSmallestFont && (size > room || std::ranges::any_of(faces, isTooWide)))
        fitting.setPixelSize(--size);
    return fitting;
}

void MNViewTabsControl::paintEvent(QPaintEvent*)
{
    const std::vector<Face> faces = Faces();
    QPainter painter(this);
    painter.fillRect(rect(), mBookColor);
    painter.setFont(FittingFont(faces));
    for (const Face& face : faces)
        DrawFace(painter, face);
}

void MNViewTabsControl::DrawFace(QPainter& painter, const Face& face) const
{
    const TabRecord& tab = Tab(face.tab);
    const bool current = face.tab == GetCurTab();
    const QRect area = face.rect.adjusted(current ? 0 : 1, 0, current ? 0 : -kRecess, -1);

    painter.save();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(current ? tab.background : tab.background.darker(kShaded));
    painter.drawRoundedRect(QRectF(area).adjusted(-kCornerRadius, 0, 0, 0), kCornerRadius, kCornerRadius);

    painter.setFont(FontMgr::BoldFont(painter, current));
    painter.setPen(tab.textColor);
    painter.drawText(area, Qt::AlignCenter | Qt::TextDontClip, face.caption);
    painter.restore();
    if (current)
        DrawFocus(painter, area);
}
