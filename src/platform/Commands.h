// The commands of a window. Each has one QAction behind its menu item, its keys and its buttons, so that a greyed
// command is dead to all three.
#pragma once

#include "res/MenuTemplate.h"

#include <QAction>
#include <QMenu>
#include <QObject>

#include <functional>
#include <map>

class CommandRegistry : public QObject
{
    Q_OBJECT

public:
    /// Keys work only while `window` is the active one.
    explicit CommandRegistry(QWidget& window);

    /// A command stays greyed until it has a handler; an empty handler takes it away again.
    void Bind(CmdId id, std::function<void()> handler);

    /// Runs the handler unless the command is greyed, and answers whether it did.
    bool Execute(CmdId id);
    /// Runs the handler even while the command is greyed, for a menu whose own rules have offered it.
    bool ExecuteOffered(CmdId id);

    void Enable(CmdId id, bool enabled);
    bool IsEnabled(CmdId id) const;
    void SetChecked(CmdId id, bool checked);

    /// Made on first use. Grey it through Enable, not directly.
    QAction& Action(CmdId id);

    /// Appends the items to a menu or menu bar and gives each command the text of its item. Answers what it added.
    QList<QAction*> AddItems(QWidget& menu, const std::vector<MenuItem>& items);

    /// Replaces all keys by those of the table.
    void SetAccelerators(const AcceleratorTable& table);

private:
    struct Command
    {
        QAction* action = nullptr;
        std::function<void()> handler;
        bool enabled = true;
        bool checked = false;
    };

    Command& Get(CmdId id);

    QWidget& mWindow;
    std::map<CmdId, Command> mCommands;
};

/// The command behind an action of a registry or of a popup menu; nothing for a submenu or separator.
std::optional<CmdId> CommandOf(const QAction* action);

/// A menu that opens at a point and answers the command chosen, for its owner to carry out.
class PopupMenu : public QMenu
{
    Q_OBJECT

public:
    PopupMenu(MenuId id, QWidget* parent) : PopupMenu(LoadMenu(id), parent) {}
    PopupMenu(const std::vector<MenuItem>& items, QWidget* parent);

    /// Null when the menu has no such item.
    QAction* Item(CmdId id) const;
    void Enable(CmdId id, bool enabled);

    /// Greys every item whose command is greyed in `commands`.
    void EnableLike(const CommandRegistry& commands);

    std::optional<CmdId> Track(QPoint globalPosition);
};
