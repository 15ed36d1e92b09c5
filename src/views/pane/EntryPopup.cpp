/*
 * Shows the right-click menu for the current selection and runs the command chosen from it. Suits
 * decides which items are in the menu at all, and IsOffered which of those are enabled.
 * AskForCommand returns only the choice, so its popup is already destroyed when TrackEntryPopup
 * runs the command.
 */
#include "views/pane/EntryPopup.h"

#include "platform/Commands.h"
#include "res/ids/Commands.h"
#include "res/ids/Views.h"
#include "workspace/SelectionMgr.h"
#include "workspace/Workspace.h"

#include <optional>
#include <vector>

namespace {

// Commands not named here suit any selection.
bool Suits(CmdId command, const MNSelectionMgr& selection)
{
    const bool isSingle = selection.Count() == 1;
    const bool hasAddress = selection.CountOf(EntryType::Address) > 0;
    if (command == Cmd::PhoneDialer)
        return isSingle && hasAddress && !IsRestrictedUser();
    if (command == Cmd::DuplicateEntry || command == Cmd::Copy)
        return isSingle;
    if (command == Cmd::PrintEnvelopes || command == Cmd::PrintLabels)
        return hasAddress;
    // Needs at least one entry that is neither a phone call nor a schedule. Two calls and one
    // schedule give 3 > 3, so the item goes; one more entry of another type gives 4 > 3.
    if (command == Cmd::FinishEntry)
        return selection.Count() > selection.CountOf(EntryType::PhoneCall) + selection.CountOf(EntryType::Schedule);
    return true;
}

// The popup's own rule, not the frame's: a restricted user may still look at, copy and print what is selected.
bool IsOffered(CmdId command)
{
    const bool changes = command == Cmd::DeleteEntry || command == Cmd::FinishEntry || command == Cmd::DuplicateEntry;
    return !changes || !IsRestrictedUser();
}

std::optional<CmdId> AskForCommand(QWidget* parent, QPoint screenPoint)
{
    Workspace& workspace = Workspace::Current();
    std::vector<MenuItem> items = LoadMenu(Menu::EntryPopup);
    // The command is dereferenced unchecked here and below, so each item of this menu must have
    // one.
    std::erase_if(items, [](const MenuItem& item) { return !Suits(*item.command, CurrentSelection()); });

    PopupMenu menu(items, parent);
    for (const MenuItem& item : items)
        menu.Enable(*item.command, IsOffered(*item.command));
    QObject::connect(&menu, &QMenu::hovered, &menu, [&workspace](const QAction* item) {
        if (const std::optional<CmdId> command = CommandOf(item))
            workspace.StatusBar().UpdateHelp(StatusTextOf(*command));
    });
    const std::optional<CmdId> chosen = menu.Track(screenPoint);
    // Hovering leaves help text in the status bar, so it is cleared whether or not a command was
    // chosen.
    workspace.StatusBar().ClearHelp();
    return chosen;
}

} // namespace

void TrackEntryPopup(QWidget* parent, QPoint screenPoint)
{
    if (CurrentSelection().Count() == 0)
        return;
    if (const std::optional<CmdId> command = AskForCommand(parent, screenPoint))
        Workspace::Current().Menus().RunOfferedCommand(*command);
}
