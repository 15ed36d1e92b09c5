/*
 * Keeps one QAction for each command and derives its greyed state from two things, the handler and
 * the enabled flag. A triggered action runs Execute, which checks both again before it calls the
 * handler. Fill builds the menus of both classes: a registry lends its shared actions, whereas a
 * popup menu makes its own and runs nothing, but reports the choice through the id stored in the
 * action.
 */
#include "platform/Commands.h"

namespace {

/// Adds separators and submenus itself, and asks `actionOf` for the action of each command.
QList<QAction*> Fill(QWidget& menu, const std::vector<MenuItem>& items, const std::function<QAction*(CmdId)>& actionOf)
{
    QList<QAction*> added;
    for (const MenuItem& item : items) {
        QAction* action = nullptr;
        if (item.command) {
            action = actionOf(*item.command);
        } else if (item.IsSeparator()) {
            action = new QAction(&menu);
            action->setSeparator(true);
        } else {
            auto* submenu = new QMenu(&menu);
            Fill(*submenu, item.items, actionOf);
            action = submenu->menuAction();
        }
        // A registry's action is shared, so this text shows wherever the command appears, and the
        // menu filled last decides it.
        action->setText(item.text);
        added.append(action);
    }
    menu.addActions(added);
    return added;
}

QAction* NewAction(CmdId id, QObject* parent)
{
    auto* action = new QAction(parent);
    // CommandOf reads the id back from here. Separators and submenus get no data, which is how it
    // tells them apart.
    action->setData(ToInt(id));
    return action;
}

} // namespace

CommandRegistry::CommandRegistry(QWidget& window) : mWindow(window) {}

void CommandRegistry::Bind(CmdId id, std::function<void()> handler)
{
    Command& command = Get(id);
    command.handler = std::move(handler);
    // Goes through IsEnabled, so a command that Enable has greyed stays greyed when it gets a
    // handler.
    command.action->setEnabled(IsEnabled(id));
}

bool CommandRegistry::Execute(CmdId id)
{
    return IsEnabled(id) && ExecuteOffered(id);
}

bool CommandRegistry::ExecuteOffered(CmdId id)
{
    // Looks the command up without Get, which would create it.
    const auto found = mCommands.find(id);
    if (found == mCommands.end() || !found->second.handler)
        return false;
    // A copy, since the handler may bind its command anew.
    const std::function<void()> handler = Get(id).handler;
    handler();
    return true;
}

void CommandRegistry::Enable(CmdId id, bool enabled)
{
    Command& command = Get(id);
    command.enabled = enabled;
    command.action->setEnabled(IsEnabled(id));
}

bool CommandRegistry::IsEnabled(CmdId id) const
{
    const auto found = mCommands.find(id);
    return found != mCommands.end() && found->second.enabled && found->second.handler;
}

void CommandRegistry::SetChecked(CmdId id, bool checked)
{
    Command& command = Get(id);
    command.checked = checked;
    // Must come first, since an action that is not checkable ignores setChecked.
    command.action->setCheckable(true);
    command.action->setChecked(checked);
}

QAction& CommandRegistry::Action(CmdId id)
{
    return *Get(id).action;
}

QList<QAction*> CommandRegistry::AddItems(QWidget& menu, const std::vector<MenuItem>& items)
{
    return Fill(menu, items, [this](CmdId id) { return &Action(id); });
}

void CommandRegistry::SetAccelerators(const AcceleratorTable& table)
{
    std::map<CmdId, QList<QKeySequence>> keys;
    for (const auto& [key, id] : table) {
        // Makes the command if it is new, so that the loop below reaches it.
        Get(id);
        keys[id].append(QKeySequence(key));
    }
    // Runs over every command, not just those in the table: for the others keys[id] is an empty
    // list, which removes their old keys.
    for (const auto& [id, command] : mCommands)
        command.action->setShortcuts(keys[id]);
}

CommandRegistry::Command& CommandRegistry::Get(CmdId id)
{
    // The slot below keeps a reference to this entry. That holds because a std::map does not move
    // its entries when it grows, and none is ever erased; another container could break it.
    Command& command = mCommands[id];
    if (!command.action) {
        command.action = NewAction(id, this);
        command.action->setEnabled(false);
        command.action->setAutoRepeat(false);
        mWindow.addAction(command.action);
        connect(command.action, &QAction::triggered, this, [this, id, &command] {
            // Only the handler decides what is checked.
            command.action->setChecked(command.checked);
            Execute(id);
        });
    }
    return command;
}

std::optional<CmdId> CommandOf(const QAction* action)
{
    if (!action || !action->data().isValid())
        return std::nullopt;
    return CmdId{action->data().toInt()};
}

PopupMenu::PopupMenu(const std::vector<MenuItem>& items, QWidget* parent) : QMenu(parent)
{
    Fill(*this, items, [this](CmdId id) { return NewAction(id, this); });
}

QAction* PopupMenu::Item(CmdId id) const
{
    // Finds the commands in submenus too, because the constructor makes this menu the parent of
    // them all.
    const QList<QAction*> items = findChildren<QAction*>();
    const auto found = std::ranges::find(items, id, CommandOf);
    return found == items.end() ? nullptr : *found;
}

void PopupMenu::Enable(CmdId id, bool enabled)
{
    if (QAction* item = Item(id))
        item->setEnabled(enabled);
}

void PopupMenu::EnableLike(const CommandRegistry& commands)
{
    for (QAction* item : findChildren<QAction*>()) {
        if (const auto id = CommandOf(item))
            item->setEnabled(commands.IsEnabled(*id));
    }
}

std::optional<CmdId> PopupMenu::Track(QPoint globalPosition)
{
    // exec answers null when the menu is dismissed, and CommandOf turns that into no command.
    return CommandOf(exec(globalPosition));
}
