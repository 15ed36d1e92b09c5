/*
 * Lays out dialog tabs in a grid of rows and columns, paints them and gives them their shortcuts.
 * Initialize settles the grid, and TabRect works out each place from it and from the current tab,
 * so that painting, clicks and screen readers agree when the rows change places. Shortcuts go
 * through Choose of the base class, as clicks do, and new captions rebuild the Alt keys and ask
 * for a new layout.
 */
#include "ui/tabs/DialogTabs.h"

#include "platform/Colors.h"
#include "platform/templates/ControlKind.h"
#include "res/Strings.h"
#include "res/ToolkitControls.h"
#include "res/ids/Buttons.h"

#include <QPainter>
#include <QShortcut>

#include <algorithm>

namespace {

constexpr int kLift = 2; // how far the current tab stands out, upwards and to each side
constexpr int kCorner = 2;
constexpr int kPaddingX = 8;
constexpr int kPaddingY = 3;
constexpr int kFocusInset = 3;

void DrawTabShape(QPainter& painter, const QRect& tab, const QColor& face)
{
    // The sides start below the cut corners and run to the bottom, where no line is drawn: the tab
    // stays open towards what lies below it.
    const int side = tab.height() - kCorner;
    painter.fillRect(tab.adjusted(1, 1, -1, 0), face);
    painter.fillRect(tab.left(), tab.top() + kCorner, 1, side, Color::White);
    painter.fillRect(tab.left() + 1, tab.top() + 1, 1, 1, Color::White);
    painter.fillRect(tab.left() + kCorner, tab.top(), tab.width() - 2 * kCorner, 1, Color::White);
    painter.fillRect(tab.right() - 1, tab.top() + kCorner, 1, side, Color::DarkGray);
    painter.fillRect(tab.right() - 1, tab.top() + 1, 1, 1, Color::Black);
    painter.fillRect(tab.right(), tab.top() + kCorner, 1, side, Color::Black);
}

QWidget* MakeTabs(const tpl::Node& node, QWidget* parent)
{
    std::vector<TabRecord> records;
    for (const QString& caption : node.items)
        records.push_back({caption});

    auto* tabs = new MNDlgTabsControl(parent);
    // One row with a column for each caption. With no captions the column count is 0, which
    // Initialize raises to 1.
    tabs->Initialize(std::move(records), 1, static_cast<int>(node.items.size()));
    tabs->setAccessibleName(LoadString(Str::PageTabs));
    return tabs;
}

const ControlKind kKind{tpl::DialogTabs::kKind, MakeTabs};

} // namespace

MNDlgTabsControl::MNDlgTabsControl(QWidget* parent) : TabStrip(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Both shortcuts wrap around at the ends and report Picked, while the arrow keys of the base
    // class report Stepped.
    new QShortcut(QKeySequence::NextChild, this, [this] { Choose(Neighbour(1), TabChoice::Picked); });
    // QKeySequence::PreviousChild names Backtab, and does not match what X11 sends.
    new QShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, this, [this] { Choose(Neighbour(-1), TabChoice::Picked); });
}

void MNDlgTabsControl::Initialize(std::vector<TabRecord> tabs, int rows, int columns)
{
    mColumns = std::max(columns, 1);
    // Rounds up: 7 tabs in 3 columns give (7 + 2) / 3 = 3 rows, even if only 2 were asked for. The
    // grid must be settled before SetTabs, which calls CaptionsChanged and so has the size worked
    // out again.
    const int rowsNeeded = (static_cast<int>(tabs.size()) + mColumns - 1) / mColumns;
    mRows = std::max({rows, rowsNeeded, 1});
    SetTabs(std::move(tabs));
}

void MNDlgTabsControl::CaptionsChanged()
{
    // Each shortcut is bound to an index, so after any change of captions all of them are made
    // anew.
    qDeleteAll(mMnemonics);
    mMnemonics.clear();
    for (int index = 0; index < Count(); ++index) {
        const QKeySequence key = QKeySequence::mnemonic(Tab(index).caption);
        const auto choose = [this, index] { Choose(index, TabChoice::Picked); };
        if (!key.isEmpty()) // a key that a field has too goes to each in turn
            mMnemonics.push_back(new QShortcut(key, this, this, choose, choose));
    }
    updateGeometry();
}

int MNDlgTabsControl::RowHeight() const
{
    return fontMetrics().height() + 2 * kPaddingY;
}

QFont MNDlgTabsControl::CurrentTabFont() const
{
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

QSize MNDlgTabsControl::sizeHint() const
{
    // Measured in bold, the widest that a caption gets, so the size does not depend on which tab
    // is current.
    const QFontMetrics metrics(CurrentTabFont());
    int widest = 0;
    for (int index = 0; index < Count(); ++index)
        widest = std::max(widest, metrics.size(Qt::TextShowMnemonic, Tab(index).caption).width());
    // The lift is added at both sides and at the top, where the current tab stands out, and one
    // pixel more for the line at the bottom. With 3 columns and a widest caption of 50, the width
    // is 3 * (50 + 16) + 4 = 202.
    return {mColumns * (widest + 2 * kPaddingX) + 2 * kLift, mRows * RowHeight() + kLift + 1};
}

QRect MNDlgTabsControl::TabRect(int index) const
{
    // The rows rotate until the current one is at 0, next to the page. With 3 rows and the current
    // tab in row 1, row 2 gets 1 and row 0 gets (0 - 1 + 3) % 3 = 2, the top. Adding mRows keeps
    // the remainder from being negative.
    const int rowsAbovePage = (index / mColumns - GetCurTab() / mColumns + mRows) % mRows;
    const int top = height() - 1 - (rowsAbovePage + 1) * RowHeight();
    // Each edge is taken from the whole width, so neighbours meet without gaps and the rounding is
    // spread. A width of 104 in 3 columns gives edges at 2, 35, 68 and 102, and so tabs of 33, 33
    // and 34 pixels.
    const auto edge = [this](int column) { return kLift + column * (width() - 2 * kLift) / mColumns; };
    const int column = index % mColumns;
    return {edge(column), top, edge(column + 1) - edge(column), RowHeight()};
}

void MNDlgTabsControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The order matters: the other tabs, then the white line of the page, then the current tab.
    // That one is larger than its cell, so it covers the edges of its neighbours and the line
    // beneath it, which joins it to the page.
    for (int index = 0; index < Count(); ++index) {
        if (index != GetCurTab())
            DrawTab(painter, index);
    }
    painter.fillRect(0, height() - 1, width(), 1, Color::White);
    if (Count() > 0)
        DrawTab(painter, GetCurTab());
}

void MNDlgTabsControl::DrawTab(QPainter& painter, int index) const
{
    const bool current = index == GetCurTab();
    const QRect tab = current ? TabRect(index).adjusted(-kLift, -kLift, kLift, 1) : TabRect(index);
    DrawTabShape(painter, tab, palette().window().color());

    painter.setFont(current ? CurrentTabFont() : font());
    painter.setPen(palette().windowText().color());
    painter.drawText(tab, Qt::AlignCenter | Qt::TextShowMnemonic, Tab(index).caption);
    if (current)
        DrawFocus(painter, tab.adjusted(kFocusInset, kFocusInset, -kFocusInset, -1));
}

// The first click may have swapped the rows, so the second would land on another tab.
void MNDlgTabsControl::mouseDoubleClickEvent(QMouseEvent*) {}
