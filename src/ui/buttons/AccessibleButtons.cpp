/*
 * Describes the button bar and its buttons to screen readers through Qt's accessibility
 * interfaces. The tree runs from ribbon to group to button, where a group is just an index into
 * the ribbon: AccessibleRibbon hands out the group parts, and a button finds its way up by asking
 * the ribbon's interface. Names, states and members are read from the widgets at each question, so
 * the answers follow changes in the bar.
 */
#include "ui/buttons/AccessibleButtons.h"

#include "res/Strings.h"
#include "res/ids/Setup.h"
#include "ui/AccessibleParts.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/Ribbon.h"
#include "ui/buttons/SpecialButtons.h"

#include <QAccessibleWidget>
#include <QKeySequence>

#include <algorithm>

namespace {

/// A group of a button bar: its name, its frame and its buttons.
class AccessibleGroup : public AccessiblePart<MNRibbon>
{
public:
    using AccessiblePart::AccessiblePart;

    // A screen reader may hold on to a group after the bar has lost it, so the index is checked
    // against the present number of groups.
    bool isValid() const override { return Widget() && Index() < Widget()->NumGroups(); }
    QAccessible::Role role() const override { return QAccessible::Grouping; }

    int childCount() const override { return static_cast<int>(Buttons().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const std::vector<MNSmartButton*> buttons = Buttons();
        // An index out of range gives null, as does any index once the group is invalid, because
        // the list is then empty.
        return index >= 0 && index < std::ssize(buttons) ? QAccessible::queryAccessibleInterface(buttons[index])
                                                         : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<MNSmartButton*> buttons = Buttons();
        const auto found = std::ranges::find(buttons, child ? child->object() : nullptr);
        return found != buttons.end() ? static_cast<int>(found - buttons.begin()) : -1;
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && isValid() ? Widget()->GroupName(Index()) : QString();
    }

    QRect rect() const override { return isValid() ? OnScreen(Widget()->GroupFrame(Index())) : QRect(); }

    QAccessible::State state() const override
    {
        QAccessible::State result;
        result.invalid = !isValid();
        // A group with an empty frame counts as invisible even while the bar itself is shown.
        result.invisible = !isValid() || !Widget()->isVisible() || Widget()->GroupFrame(Index()).isEmpty();
        return result;
    }

private:
    std::vector<MNSmartButton*> Buttons() const
    {
        // The empty list for an invalid group spares childCount, child and indexOfChild a check of
        // their own.
        return isValid() ? Widget()->GroupButtons(Index()) : std::vector<MNSmartButton*>();
    }
};

/// A tool bar whose children are its groups, and then whatever else it holds.
class AccessibleRibbon : public QAccessibleWidget
{
public:
    explicit AccessibleRibbon(MNRibbon* ribbon) : QAccessibleWidget(ribbon, QAccessible::ToolBar) {}

    // Answers null for a widget in no group. Others relies on that to pick its widgets, and
    // AccessibleButton::parent to fall back to the plain parent.
    QAccessibleInterface* GroupOf(const QObject* button) const
    {
        for (int group = 0; group < Ribbon().NumGroups(); ++group) {
            if (std::ranges::count(Ribbon().GroupButtons(group), button) > 0)
                return child(group);
        }
        return nullptr;
    }

    // Groups come first in the numbering: with 3 groups and 2 other widgets there are 5 children,
    // and child 4 is the second of the others.
    int childCount() const override { return Ribbon().NumGroups() + static_cast<int>(Others().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const int groups = Ribbon().NumGroups();
        // Groups must be answered before Others is called. Others asks GroupOf, which comes back
        // here with a group's index, and the calls would otherwise never end.
        if (index < groups)
            return mGroups.At(index, [this](int group) { return new AccessibleGroup(&Ribbon(), group); });
        const QWidgetList others = Others();
        return index - groups < others.size() ? QAccessible::queryAccessibleInterface(others[index - groups]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (const int group = mGroups.IndexOf(child); group >= 0)
            return group;
        const int other = child ? static_cast<int>(Others().indexOf(child->object())) : -1;
        // Shifted by the number of groups to match the numbering that child uses.
        return other >= 0 ? Ribbon().NumGroups() + other : -1;
    }

    QString text(QAccessible::Text kind) const override
    {
        const QString text = QAccessibleWidget::text(kind);
        // The stock name serves only when the bar has none of its own.
        return kind == QAccessible::Name && text.isEmpty() ? LoadString(Str::OptionButtonBar) : text;
    }

private:
    // The cast holds because the constructor takes nothing but an MNRibbon.
    MNRibbon& Ribbon() const { return static_cast<MNRibbon&>(*widget()); }

    /// The child widgets that are in no group.
    QWidgetList Others() const
    {
        QWidgetList others;
        for (QObject* object : Ribbon().children()) {
            auto* other = qobject_cast<QWidget*>(object);
            // A child that is a window of its own, such as a dialog, does not stand on the bar.
            if (other && !other->isWindow() && !GroupOf(other))
                others += other;
        }
        return others;
    }

    AccessibleParts<AccessibleGroup> mGroups;
};

/// A button of the button bar's setup is switched on and off by a click, as a check box is.
bool IsSwitch(const RVSmartButton& button)
{
    return qobject_cast<const MNSetupBBarButton*>(&button) != nullptr;
}

QAccessible::Role RoleOf(const RVSmartButton& button)
{
    if (qobject_cast<const MNMenuButton*>(&button))
        return QAccessible::ButtonMenu;
    return IsSwitch(button) ? QAccessible::CheckBox : QAccessible::Button;
}

class AccessibleButton : public QAccessibleWidget
{
public:
    // The role is settled here once, and ClickAction later picks the action's name by it.
    explicit AccessibleButton(RVSmartButton* button) : QAccessibleWidget(button, RoleOf(*button)) {}

    // On a button bar the button stands in its group.
    QAccessibleInterface* parent() const override
    {
        auto* ribbon = qobject_cast<MNRibbon*>(Button().parentWidget());
        // Null when the bar's interface is of another class; the button then reports its ordinary
        // parent.
        auto* bar = ribbon ? dynamic_cast<AccessibleRibbon*>(QAccessible::queryAccessibleInterface(ribbon)) : nullptr;
        QAccessibleInterface* group = bar ? bar->GroupOf(&Button()) : nullptr;
        return group ? group : QAccessibleWidget::parent();
    }

    // A button that shows only a picture is called by what its balloon says.
    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        // Names are tried in turn: the one Qt finds, then the label without its mnemonic, then the
        // description.
        if (kind == QAccessible::Name && text.isEmpty())
            text = WithoutMnemonic(Button().text());
        if (kind == QAccessible::Name && text.isEmpty())
            text = Button().accessibleDescription();
        // A label such as "&Open" gives Alt+O here, and one without a mnemonic leaves the text
        // empty.
        if (kind == QAccessible::Accelerator && text.isEmpty())
            text = QKeySequence::mnemonic(Button().text()).toString(QKeySequence::NativeText);
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State result = QAccessibleWidget::state();
        result.checkable = IsSwitch(Button());
        // A latched button is reported as checked if it is a switch and as pressed if it is not,
        // never as both on account of the latch alone.
        result.checked = result.checkable && Button().IsLatched();
        result.pressed = Button().isDown() || (Button().IsLatched() && !result.checkable);
        return result;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // A disabled button does not offer the click, and doAction tests this again because the
        // button may have been disabled since the names were read.
        if (Button().isEnabled())
            names.prepend(ClickAction());
        return names;
    }

    // As Qt's own buttons do: the click comes a moment later, so that a menu or a dialog that it opens does not
    // hold up the screen reader that asked for it.
    void doAction(const QString& action) override
    {
        if (action == ClickAction() && Button().isEnabled())
            Button().animateClick();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    RVSmartButton& Button() const { return static_cast<RVSmartButton&>(*widget()); }

    QString ClickAction() const
    {
        // Used by both actionNames and doAction, so the name offered is the one that is
        // recognised.
        switch (role()) {
        case QAccessible::ButtonMenu:
            return showMenuAction();
        case QAccessible::CheckBox:
            return toggleAction();
        default:
            return pressAction();
        }
    }
};

} // namespace

void MakeButtonsAccessible()
{
    // Buttons depend on the ribbon's interface as well: without it, parent() would skip the
    // groups.
    InstallAccessibleInterface<RVSmartButton, AccessibleButton>();
    InstallAccessibleInterface<MNRibbon, AccessibleRibbon>();
}

void AnnounceLatch(RVSmartButton& button)
{
    // The bits say which states have changed, not their new values, so they are set even when a
    // latch is released. The new values come from state(), so the button must have its new latch
    // before this is called.
    QAccessible::State changed;
    changed.pressed = true;
    changed.checked = IsSwitch(button);
    QAccessibleStateChangeEvent event(&button, changed);
    QAccessible::updateAccessibility(&event);
}
