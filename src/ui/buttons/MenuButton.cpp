/*
 * Drops a popup menu from a picture button. A left press and a keyboard click both end in
 * ShowMenu, which loads the menu, waits in Track until it closes and then passes the choice to
 * RunCommand. Subclasses change what is offered through loadMenu and what a choice does through
 * RunCommand.
 */
#include "ui/buttons/MenuButton.h"

#include "platform/Commands.h"
#include "res/ids/Commands.h"
#include "res/ids/Pictures.h"
#include "res/ids/Shell.h"
#include "ui/buttons/HelpBalloon.h"
#include "workspace/Workspace.h"

#include <QMouseEvent>
#include <QPointer>

MNMenuButton::MNMenuButton(QWidget* parent, BmpId bitmap, StrId balloon) : MNSmartButton(parent, bitmap, balloon)
{
    // For the keyboard; the mouse does not wait for the release.
    connect(this, &QPushButton::clicked, this, &MNMenuButton::ShowMenu);
}

// A left press does not reach the base class, so no clicked signal follows on release to open the
// menu a second time.
void MNMenuButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        ShowMenu();
    else
        MNSmartButton::mousePressEvent(event);
}

void MNMenuButton::ShowMenu()
{
    MNHelpBalloon::Dismiss();
    const std::unique_ptr<PopupMenu> menu = loadMenu();
    if (!menu)
        return;

    // The click on this button that dismisses the menu must not drop it again.
    menu->setAttribute(Qt::WA_NoMouseReplay);
    // Events are handled while the menu is open, and one of them may delete this button. No member
    // may be touched after Track until this has been checked.
    const QPointer alive(this);
    SetMenuShown(true);
    const std::optional<CmdId> command = menu->Track(mapToGlobal(QPoint(0, height())));
    if (!alive)
        return;

    // The button comes up before the command runs, and nothing of it is used afterwards, so the
    // command may close the window that holds it.
    SetMenuShown(false);
    if (command)
        RunCommand(*command);
}

std::unique_ptr<PopupMenu> MNMenuButton::loadMenu()
{
    return LoadMenu(mMenuId).empty() ? nullptr : std::make_unique<PopupMenu>(mMenuId, nullptr);
}

void MNMenuButton::RunCommand(CmdId command)
{
    Workspace::Current().Menus().RunCommand(command);
}

void MNMenuButton::SetMenuShown(bool shown)
{
    mMenuShown = shown;
    update();
}

MNAddMenuButton::MNAddMenuButton(QWidget* parent) : MNMenuButton(parent, Bmp::AddEntry, StatusTextOf(Cmd::AddEntry))
{
    SetMenuId(Menu::AddEntry);
}

// The items are greyed anew each time the menu opens. Without a menu the loop runs over an empty
// list and null is passed on.
std::unique_ptr<PopupMenu> MNAddMenuButton::loadMenu()
{
    std::unique_ptr<PopupMenu> menu = MNMenuButton::loadMenu();
    for (QAction* item : menu ? menu->actions() : QList<QAction*>()) {
        if (const auto command = CommandOf(item))
            item->setEnabled(Workspace::Current().Menus().Action(*command).isEnabled());
    }
    return menu;
}
