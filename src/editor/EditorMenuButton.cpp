/*
 * Builds the editor's menu with its items enabled according to what the editor can run at that
 * moment, and passes the button's commands on to the editor.
 */
#include "editor/EditorMenuButton.h"

#include "editor/TextEditor.h"
#include "platform/Commands.h"
#include "res/ids/Editor.h"
#include "res/ids/Pictures.h"

std::unique_ptr<PopupMenu> LoadEditorMenu(const MNTextEditor& editor)
{
    auto menu = std::make_unique<PopupMenu>(Menu::EditorPopup, nullptr);
    for (QAction* item : menu->findChildren<QAction*>()) {
        // Items without a command keep the state they were created with.
        if (const std::optional<CmdId> command = CommandOf(item))
            item->setEnabled(editor.CanRunCommand(*command));
    }
    return menu;
}

MNEditorMenuButton::MNEditorMenuButton(MNTextEditor& editor)
    : MNMenuButton(&editor, Bmp::EditorMenu, Str::EditorMenuBalloon), mEditor(editor)
{
    setObjectName(QString::number(notes_editor::MenuButton));
    // A click on the button must not take the focus from the text.
    setFocusPolicy(Qt::NoFocus);
}

std::unique_ptr<PopupMenu> MNEditorMenuButton::loadMenu()
{
    mEditor.setFocus();
    return LoadEditorMenu(mEditor);
}

void MNEditorMenuButton::RunCommand(CmdId command)
{
    mEditor.RunCommand(command);
}
