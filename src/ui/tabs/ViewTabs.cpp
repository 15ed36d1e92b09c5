/*
 * Draws a column of tabs and works out where each one lies. paintEvent takes the faces from Faces,
 * one letter size for them all from FittingFont, and hands each face to DrawFace. FaceOf and
 * FaceRect hold the geometry, and TabRect cuts the same faces into halves, so that drawing and
 * TabRect agree. The layout is not stored but worked out at each call from the height and the
 * number of tabs.
 */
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
    // Qt does not clear the widget before painting, so paintEvent has to cover all of it, which
    // its first fill does.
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
    // This puts the book colour back to black, so a caller's own SetBookColor must come after
    // Initialize.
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

int MNViewTabsControl::TabsPerFace() const
{
    // 27 tabs stand alone from 27 * 11 = 297 pixels up; at 296 they are paired.
    return height() < Count() * kLowestLoneTab ? 2 : 1;
}

// In a low window two tabs share a face, "AB", "CD", and each keeps its half of it for the mouse. An odd tab out is
// the first, and has a face as high as the others.
int MNViewTabsControl::FaceOf(int index) const
{
    // With 27 tabs, tab 0 has face 0, tabs 1 and 2 face 1, tabs 3 and 4 face 2. With 26, tabs 0
    // and 1 share face 0.
    return TabsPerFace() == 1 ? index : (index + Count() % 2) / 2;
}

QRect MNViewTabsControl::FaceRect(int face) const
{
    const int faces = FaceOf(Count() - 1) + 1;
    // Multiplying before dividing spreads the spare pixels, and each face ends where the next
    // begins: 100 pixels for 3 faces give the edges 0, 33, 66 and 100. The max keeps an empty
    // strip from dividing by zero.
    const auto edge = [this, faces](int at) { return at * height() / std::max(faces, 1); };
    return {0, edge(face), width(), edge(face + 1) - edge(face)};
}

QRect MNViewTabsControl::TabRect(int index) const
{
    const int face = FaceOf(index);
    const QRect rect = FaceRect(face);
    const bool isUpperHalf = index + 1 < Count() && FaceOf(index + 1) == face;
    const bool isLowerHalf = index > 0 && FaceOf(index - 1) == face;
    // An odd pixel goes to the lower half: a face 23 high is split into 11 and 12, with no gap
    // between.
    const int half = rect.height() / 2;
    if (isUpperHalf)
        return rect.adjusted(0, 0, 0, half - rect.height());
    return isLowerHalf ? rect.adjusted(0, half, 0, 0) : rect;
}

std::vector<MNViewTabsControl::Face> MNViewTabsControl::Faces() const
{
    std::vector<Face> faces;
    for (int index = 0; index < Count(); ++index) {
        // The test for empty comes first: tab 0 has none before it, and back() needs a face to
        // return.
        if (faces.empty() || FaceOf(index) != FaceOf(index - 1))
            faces.push_back({.tab = index, .rect = FaceRect(FaceOf(index))});
        Face& face = faces.back();
        face.caption += Tab(index).caption;
        // A pair has the colours of its first tab unless the second is current. DrawFace also
        // tells the current face by this number.
        if (index == GetCurTab())
            face.tab = index;
    }
    return faces;
}

// The letters shrink, so that all the tabs stay within reach. They are measured bold, as the current tab draws them,
// against the narrower face of the others.
QFont MNViewTabsControl::FittingFont(const std::vector<Face>& faces) const
{
    QFont fitting = font();
    const int room = height() / std::max(static_cast<int>(faces.size()), 1);
    const auto isTooWide = [&](const Face& face) {
        QFont bold = fitting;
        bold.setBold(true);
        return QFontMetrics(bold).horizontalAdvance(face.caption) > width() - kRecess - 1;
    };
    // QFontInfo gives pixels even for a font set in points. The loop stops at kSmallestFont,
    // whether or not the captions fit by then.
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
    // The pixel taken off the bottom lets the book colour show as a line between faces.
    const QRect area = face.rect.adjusted(current ? 0 : 1, 0, current ? 0 : -kRecess, -1);

    painter.save();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(current ? tab.background : tab.background.darker(kShaded));
    // The shape starts a corner's radius left of the clipped area, so its left corners are cut off
    // and only the right ones look round.
    painter.drawRoundedRect(QRectF(area).adjusted(-kCornerRadius, 0, 0, 0), kCornerRadius, kCornerRadius);

    painter.setFont(FontMgr::BoldFont(painter, current));
    painter.setPen(tab.textColor);
    painter.drawText(area, Qt::AlignCenter | Qt::TextDontClip, face.caption);
    painter.restore();
    // Drawn after restore(), so that the clipping and the smoothing above do not apply to it.
    if (current)
        DrawFocus(painter, area);
}
