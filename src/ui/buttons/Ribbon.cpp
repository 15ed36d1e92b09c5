/*
 * Lays out and paints a bar of named button groups and keeps the buttons in step with their
 * commands. SetupWindow asks the subclass for each group and its buttons, then LayOut gives every
 * group a frame or hides its buttons. Attach ties a button to its command's QAction, whose changed
 * signal leads to Follow, which copies the enabled and checked state. A click on a button from
 * NewButton goes to the workspace, and the latch comes back by way of the action.
 */
#include "ui/buttons/Ribbon.h"

#include "platform/Colors.h"
#include "ui/buttons/AccessibleButtons.h"
#include "ui/buttons/SmartButton.h"
#include "ui/drawing/Gdi.h"
#include "workspace/Workspace.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace {

// A screen exactly this wide still counts as narrow.
constexpr int kWidestNarrowScreen = 800;
constexpr QSize kLargeButton{33, 27};
constexpr QSize kSmallButton{25, 22};
constexpr int kLargeBar = 40;
constexpr int kSmallBar = 35;

constexpr int kGroupSpacing = 3;
constexpr int kPadding = 6; // above, before and after a group's name, and after its buttons
constexpr int kFrameTop = 3;
constexpr int kBelowFrame = 4;
constexpr int kButtonTop = 6;

bool IsWideScreen()
{
    return QGuiApplication::primaryScreen()->geometry().width() > kWidestNarrowScreen;
}

} // namespace

QSize MNRibbon::ButtonSize()
{
    return IsWideScreen() ? kLargeButton : kSmallButton;
}

int MNRibbon::BarHeight()
{
    return IsWideScreen() ? kLargeBar : kSmallBar;
}

// Only reserves the groups. They can't be filled here, because the subclass's overrides are out of
// reach until its own constructor runs.
MNRibbon::MNRibbon(QWidget* parent, int groupCount) : QWidget(parent), mGroups(groupCount)
{
    MakeButtonsAccessible();
    setFixedHeight(BarHeight());
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

// Deleting a button also ends its connection to the action. The old groups keep pointers to the
// deleted buttons until the loop replaces them, so LayOut must not run before the loop is done.
void MNRibbon::SetupWindow()
{
    for (const auto& [command, button] : mButtons)
        delete button;
    mButtons.clear();

    for (std::size_t index = 0; index < mGroups.size(); ++index)
        mGroups[index] = MakeGroup(static_cast<int>(index));
    LayOut();
}

MNRibbon::MNRibbonGroup MNRibbon::MakeGroup(int index)
{
    MNRibbonGroup group{GetGroupName(index), GetGroupAlignment(index), {}, {}};
    // The braces evaluate from left to right, and GetButtonPtr is called once for each place,
    // since it may create the button.
    for (int place = 0; place < GetNumButtons(index); ++place)
        group.buttons.push_back({GetLeftEdge(index, place), GetButtonWidth(index, place), GetButtonPtr(index, place)});
    return group;
}

int MNRibbon::GetButtonWidth(int, int) const
{
    return ButtonSize().width();
}

MNSmartButton* MNRibbon::NewButton(CmdId command, BmpId picture, StrId balloon)
{
    auto* button = new MNSmartButton(this, picture, balloon != Str::None ? balloon : StatusTextOf(command));
    Attach(*button, command);

    connect(button, &MNSmartButton::clicked, this, [command] { Workspace::Current().Menus().RunCommand(command); });
    return button;
}

// The button must be in mButtons before the closing Follow, which finds it there to give it its
// first state. The button is the context of the connection, so the connection ends with it.
// NoFocus replaces the Tab focus that the button's constructor sets.
void MNRibbon::Attach(MNSmartButton& button, CmdId command)
{
    button.setObjectName(QString::number(ToInt(command)));
    button.setAccessibleName(button.accessibleDescription());
    button.setFocusPolicy(Qt::NoFocus);
    mButtons.emplace(command, &button);

    const QAction& action = Workspace::Current().Menus().Action(command);
    connect(&action, &QAction::changed, &button, [this, command] { Follow(command); });
    Follow(command);
}

// Updates every button of the command, not just the one whose connection fired. Repeating this for
// several buttons does no harm, since setting an unchanged state has no effect.
void MNRibbon::Follow(CmdId command)
{
    if (!mFollowsCommands)
        return;
    const QAction& action = Workspace::Current().Menus().Action(command);
    EnableButton(command, action.isEnabled());
    SetButtonState(command, action.isChecked());
}

// When following is turned on again, the loop catches up with all changes missed meanwhile. When
// it is turned off, Follow returns at once for each button.
void MNRibbon::FollowCommands(bool follow)
{
    mFollowsCommands = follow;
    for (const auto& [command, button] : mButtons)
        Follow(command);
}

MNSmartButton* MNRibbon::Button(CmdId command) const
{
    const auto found = mButtons.find(command);
    return found != mButtons.end() ? found->second : nullptr;
}

// Places that were left empty are skipped, so an index in the result may differ from the place's
// index in the group.
std::vector<MNSmartButton*> MNRibbon::GroupButtons(int group) const
{
    std::vector<MNSmartButton*> buttons;
    for (const MNRibbonButton& place : mGroups.at(group).buttons) {
        if (place.button)
            buttons.push_back(place.button);
    }
    return buttons;
}

void MNRibbon::SetButtonState(CmdId command, bool latched)
{
    for (auto [each, end] = mButtons.equal_range(command); each != end; ++each)
        each->second->ChangeState(latched);
}

void MNRibbon::EnableButton(CmdId command, bool enable)
{
    for (auto [each, end] = mButtons.equal_range(command); each != end; ++each)
        each->second->setEnabled(enable);
}

// Takes the furthest right edge, so the places need not be in order. With a name 40 wide and
// buttons 33 wide at 0 and 33, the width is 40 + 66 + 18 = 124.
int MNRibbon::GroupWidth(const MNRibbonGroup& group) const
{
    int buttons = 0;
    for (const MNRibbonButton& place : group.buttons)
        buttons = std::max(buttons, place.left + place.width);
    return fontMetrics().horizontalAdvance(group.name) + buttons + 3 * kPadding;
}

// One spacing stands before the first group and one after each: two groups of 124 make 3 + 127 +
// 127 = 257.
int MNRibbon::TotalWidth() const
{
    int total = kGroupSpacing;
    for (const MNRibbonGroup& group : mGroups)
        total += GroupWidth(group) + kGroupSpacing;
    return total;
}

QSize MNRibbon::sizeHint() const
{
    return {TotalWidth(), BarHeight()};
}

// With enough room, Left groups run from the left edge and Right groups from the right edge
// inwards, so the first Right group ends up outermost. In a bar 600 wide, a Right group of 124
// starts at 599 - 127 = 472. When the groups don't all fit, they follow one another from the left
// and the last ones may run off the end.
void MNRibbon::LayOut()
{
    const bool crowded = width() < TotalWidth();
    int left = kGroupSpacing;
    int right = width() - 1;
    for (MNRibbonGroup& group : mGroups) {
        if (crowded || group.alignment == Alignment::Left) {
            PlaceGroup(group, left);
            left += GroupWidth(group) + kGroupSpacing;
        } else if (group.alignment == Alignment::Right) {
            right -= GroupWidth(group) + kGroupSpacing;
            PlaceGroup(group, right);
        } else {
            group.frame = {};
        }
        // The buttons are child widgets and would stay visible at their old place if their group
        // lost its frame.
        for (const MNRibbonButton& place : group.buttons) {
            if (place.button)
                place.button->setVisible(!group.frame.isEmpty());
        }
    }
    update();
}

// With x = 3 and a name 40 wide, the buttons start at 3 + 40 + 12 = 55.
void MNRibbon::PlaceGroup(MNRibbonGroup& group, int x)
{
    group.frame = QRect(QPoint(x, kFrameTop), QPoint(x + GroupWidth(group), height() - 1 - kBelowFrame));
    const int firstButton = x + fontMetrics().horizontalAdvance(group.name) + 2 * kPadding;
    for (const MNRibbonButton& place : group.buttons) {
        if (place.button)
            place.button->setGeometry(firstButton + place.left, kButtonTop, place.width, ButtonSize().height());
    }
}

void MNRibbon::resizeEvent(QResizeEvent*)
{
    LayOut();
}

void MNRibbon::changeEvent(QEvent* event)
{
    // Group widths include the width of the name, so a new font moves the frames and the buttons.
    if (event->type() == QEvent::FontChange)
        LayOut();
    QWidget::changeEvent(event);
}

void MNRibbon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Color::LightGray);
    painter.fillRect(0, height() - 1, width(), 1, Color::Black);
    RVGdi::Draw3DRect(painter, rect().adjusted(0, 0, 0, -1), Relief::Raised);

    painter.setPen(Color::Black);
    for (const MNRibbonGroup& group : mGroups) {
        if (group.frame.isEmpty())
            continue;
        RVGdi::Draw3DRect(painter, group.frame, Relief::Sunken);
        painter.save();
        painter.setClipRect(group.frame);
        // The point given to drawText lies on the baseline; adding the ascent puts the top of the
        // name kPadding below the frame's top.
        painter.drawText(group.frame.topLeft() + QPoint(kPadding, kPadding + fontMetrics().ascent()), group.name);
        painter.restore();
    }
}
