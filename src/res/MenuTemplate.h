// Menus and accelerator tables as data.
#pragma once

#include "res/Ids.h"
#include "res/Registry.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <vector>

/// A command (`{Cmd::Print, "&Print..."}`), a submenu (`{"&File", {...}}`) or a separator (`MenuItem::Separator()`).
/// What follows a tab in the text is shown as the item's key.
struct MenuItem
{
    MenuItem(CmdId itsCommand, const char* itsText) : command(itsCommand), text(QString::fromUtf8(itsText)) {}
    MenuItem(const char* title, std::vector<MenuItem> itsItems)
        : text(QString::fromUtf8(title)), items(std::move(itsItems))
    {
    }
    static MenuItem Separator() { return {"", std::vector<MenuItem>()}; }

    bool IsSeparator() const { return text.isEmpty(); }

    std::optional<CmdId> command;
    QString text;
    std::vector<MenuItem> items;
};

/// Adds a menu to those that can be found by id: `const MenuTemplate kEntryPopup{Menu::EntryPopup, {...}};`
struct MenuTemplate
{
    MenuTemplate(MenuId id, std::vector<MenuItem> items);
};

const Registry<MenuId, std::vector<MenuItem>>& AllMenus();

/// The items of that menu; none when there is no such menu.
const std::vector<MenuItem>& LoadMenu(MenuId id);

struct Accelerator
{
    QKeyCombination key;
    CmdId command;
};

using AcceleratorTable = std::vector<Accelerator>;
