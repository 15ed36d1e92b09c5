// The notes editor's own menu, and the button under its scroll bar that drops it.
#pragma once

#include "ui/buttons/MenuButton.h"

#include <memory>

class MNTextEditor;

/// With the items that the editor cannot run at present greyed.
std::unique_ptr<PopupMenu> LoadEditorMenu(const MNTextEditor& editor);

class MNEditorMenuButton : public MNMenuButton
{
    Q_OBJECT

public:
    explicit MNEditorMenuButton(MNTextEditor& editor);

protected:
    std::unique_ptr<PopupMenu> loadMenu() override;
    void RunCommand(CmdId command) override;

private:
    MNTextEditor& mEditor;
};
