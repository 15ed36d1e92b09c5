/*
 * Fills the menus and sends each command to the frame's handler or to the attached notes editor.
 * mTextEditor decides the mode: while it is set, the Edit menu holds the text items, Copy and Find
 * act on text, and the editor's accelerators apply. AttachTextEditor and DetachTextEditor switch
 * the mode, and UpdateTextItems then sets which text commands are enabled.
 */
#include "app/frame/FrameMenus.h"

#include "res/Accelerators.h"
#include "res/Strings.h"
#include "res/ids/Commands.h"
#include "res/ids/Shell.h"

#include <QMainWindow>
#include <QMenuBar>

#include <array>
#include <utility>

namespace {

// These mean nothing without a notes editor.
constexpr std::array kTextCommands{Cmd::Cut,          Cmd::Paste,          Cmd::FindText,        Cmd::Replace,
                                   Cmd::DeleteLine,   Cmd::DeleteWord,     Cmd::InsertDate,      Cmd::InsertTime,
                                   Cmd::InsertIndent, Cmd::TabsAndMargins, Cmd::InsertMergeCodes};

} // namespace

FrameMenus::FrameMenus(QMainWindow& window) : mWindow(window), mCommands(window)
{
    mCommands.AddItems(*window.menuBar(), LoadMenu(Menu::Main));
    for (const MenuItem& item : LoadMenu(Menu::ViewItems))
        SetMenuItemText(*item.command, item.text);
    // Must be read before ShowTextItems runs, which gives Copy this text whenever no editor is
    // attached.
    mCopyEntryText = Action(Cmd::Copy).text();
    AddTextItems();
    // AddTextItems has put the items into the Edit menu, and the frame starts without an editor,
    // so they are taken out again.
    ShowTextItems(false);
    UpdateTextItems();
}

QMenu& FrameMenus::Menu(Popup popup) const
{
    // The popup is a position in the menu bar, so the values of Popup must follow the order of the
    // main menu.
    return *mWindow.menuBar()->actions().at(popup)->menu();
}

void FrameMenus::Bind(CmdId command, std::function<void()> handler)
{
    mCommands.Bind(command, [this, command, handler = std::move(handler)] {
        // Tested on each run, since Copy changes its target whenever an editor is attached or
        // detached.
        if (command == Cmd::Copy && mTextEditor)
            mTextEditor->RunCommand(command);
        else
            handler();
    });
}

void FrameMenus::SetViewMenuItems(const std::vector<std::vector<CmdId>>& groups)
{
    QMenu& menu = Menu(ViewMenu);
    // The separators were made by an earlier call and are deleted here, while the command actions
    // only leave the menu and can be added again below.
    for (QAction* item : std::exchange(mViewItems, {})) {
        menu.removeAction(item);
        if (item->isSeparator())
            delete item;
    }
    for (const std::vector<CmdId>& group : groups) {
        // Each group starts with a separator, which is recorded with the commands so that the next
        // call can remove it. Groups of two and three commands make seven items.
        mViewItems.append(menu.addSeparator());
        for (const CmdId command : group) {
            menu.addAction(&Action(command));
            mViewItems.append(&Action(command));
        }
    }
}

void FrameMenus::AddTextItems()
{
    mTextItems = mCommands.AddItems(Menu(EditMenu), LoadMenu(Menu::TextItems));
    SetMenuItemText(Cmd::FindText, LoadString(Str::FindTextItem));
    // These handlers use mTextEditor without a test and rely on UpdateTextItems to keep the
    // commands disabled while there is no editor.
    for (const CmdId command : kTextCommands)
        mCommands.Bind(command, [this, command] { mTextEditor->RunCommand(command); });
    mCommands.Bind(Cmd::EditorMenu, [this] { mTextEditor->RunCommand(Cmd::EditorMenu); });
}

void FrameMenus::ShowTextItems(bool shown)
{
    for (QAction* item : std::as_const(mTextItems)) {
        if (shown)
            Menu(EditMenu).addAction(item);
        else
            Menu(EditMenu).removeAction(item);
    }
    SetMenuItemText(Cmd::Copy, shown ? LoadString(Str::CopyTextItem) : mCopyEntryText);
    // Find and FindText take turns in the same place, directly before Replace.
    Menu(SearchMenu).removeAction(&Action(shown ? Cmd::Find : Cmd::FindText));
    Menu(SearchMenu).insertAction(&Action(Cmd::Replace), &Action(shown ? Cmd::FindText : Cmd::Find));
    mCommands.SetAccelerators(shown ? EditorActiveAccelerators() : MainAccelerators());
}

void FrameMenus::UpdateTextItems()
{
    for (const CmdId command : kTextCommands)
        EnableMenuItem(command, mTextEditor && mTextEditor->CanRunCommand(command));
    EnableMenuItem(Cmd::EditorMenu, HasTextEditor());
    if (mTextEditor)
        EnableMenuItem(Cmd::Copy, mTextEditor->CanRunCommand(Cmd::Copy));
    for (QAction* item : std::as_const(mTextItems)) {
        // A submenu has no command of its own here, so it follows InsertDate, whose state was set
        // above.
        if (item->menu())
            item->setEnabled(mCommands.IsEnabled(Cmd::InsertDate));
    }
}

void FrameMenus::AttachTextEditor(TextCommandTarget& editor)
{
    // Going from one editor straight to another leaves the menus as they are and only updates the
    // states.
    if (!std::exchange(mTextEditor, &editor))
        ShowTextItems(true);
    UpdateTextItems();
}

void FrameMenus::DetachTextEditor(TextCommandTarget& editor)
{
    // Another editor may have attached itself before this one lets go, and the menus then belong
    // to that one.
    if (mTextEditor != &editor)
        return;
    mTextEditor = nullptr;
    ShowTextItems(false);
    UpdateTextItems();
    // Copy depends on the selection again, and UpdateTextItems does not set it without an editor.
    UpdateEntryOptions();
}
