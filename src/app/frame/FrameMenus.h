// The main window's menu bar, keys and commands, and what the active view and a focused notes editor add to them.
// Which commands are greyed when is in CommandStates.cpp.
#pragma once

#include "platform/Commands.h"
#include "workspace/WorkspaceMenus.h"

#include <QList>

#include <functional>

class QMainWindow;

class FrameMenus final : public WorkspaceMenus
{
public:
    enum Popup { FileMenu, EditMenu, ViewMenu, SearchMenu, ToolsMenu, SetupMenu, WindowMenu, HelpMenu };

    explicit FrameMenus(QMainWindow& window);

    /// A command is greyed until it is bound. Copy goes to a notes editor instead while one has the focus.
    void Bind(CmdId command, std::function<void()> handler);
    void EnableMenuItem(CmdId command, bool enable) { mCommands.Enable(command, enable); }
    QMenu& Menu(Popup popup) const;
    bool HasTextEditor() const { return mTextEditor != nullptr; }

    QAction& Action(CmdId command) override { return mCommands.Action(command); }
    void RunCommand(CmdId command) override { mCommands.Execute(command); }
    void RunOfferedCommand(CmdId command) override { mCommands.ExecuteOffered(command); }
    void CheckMenuItem(CmdId command, bool check) override { mCommands.SetChecked(command, check); }
    void SetMenuItemText(CmdId command, const QString& text) override { Action(command).setText(text); }

    void UpdateEntryOptions() override;
    void UpdateSearchOptions() override;
    void TweakAppMenu() override;

    void SetViewMenuItems(const std::vector<std::vector<CmdId>>& groups) override;
    void AttachTextEditor(TextCommandTarget& editor) override;
    void DetachTextEditor(TextCommandTarget& editor) override;

private:
    void AddTextItems();
    void ShowTextItems(bool shown);
    void UpdateTextItems();

    QMainWindow& mWindow;
    CommandRegistry mCommands;
    QList<QAction*> mViewItems;
    QList<QAction*> mTextItems;
    QString mCopyEntryText;
    TextCommandTarget* mTextEditor = nullptr;
};
