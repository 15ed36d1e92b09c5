// The main window's commands. A command has one action, shared by its menu items, its buttons and its keys.
#pragma once

#include "res/Ids.h"

#include <QString>

#include <vector>

class QAction;

/// The notes editor, as the main window's menus see it while it has the focus.
class TextCommandTarget
{
public:
    /// Asked for Cut, Copy, Paste, Find Text, Replace, Tabs and Margins, the Insert items, Delete Line and Delete Word.
    virtual bool CanRunCommand(CmdId command) const = 0;
    /// Gets those, and the key that opens the editor's own menu.
    virtual void RunCommand(CmdId command) = 0;

protected:
    ~TextCommandTarget() = default;
};

class WorkspaceMenus
{
public:
    /// For popups and button bars that carry the frame's commands.
    virtual QAction& Action(CmdId command) = 0;
    /// Runs the command as its menu item would: a greyed one does nothing.
    virtual void RunCommand(CmdId command) = 0;
    /// Runs a command that a popup offered by rules of its own, even where the frame's menu has it greyed.
    virtual void RunOfferedCommand(CmdId command) = 0;

    virtual void CheckMenuItem(CmdId command, bool check) = 0;
    virtual void SetMenuItemText(CmdId command, const QString& text) = 0;

    /// Bring the commands up to date with the selection, the current view's search, and the user's rights.
    virtual void UpdateEntryOptions() = 0;
    virtual void UpdateSearchOptions() = 0;
    virtual void TweakAppMenu() = 0;

    /// The active view's own items at the end of the View menu, each group after a separator. None removes them.
    virtual void SetViewMenuItems(const std::vector<std::vector<CmdId>>& groups) = 0;

    /// While a notes editor is attached the Edit and Search menus carry its items, and the frame leaves it the keys
    /// it needs. It stays attached when the focus only goes to a menu (Qt::PopupFocusReason, Qt::MenuBarFocusReason),
    /// and must detach before it dies. Attaching again brings the items up to date; a stranger's detaching is ignored.
    virtual void AttachTextEditor(TextCommandTarget& editor) = 0;
    virtual void DetachTextEditor(TextCommandTarget& editor) = 0;

protected:
    ~WorkspaceMenus() = default;
};
