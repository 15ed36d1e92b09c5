/*
 * Stores menus by id as MenuTemplate objects are constructed, and looks them up.
 */
#include "res/MenuTemplate.h"

namespace {

Registry<MenuId, std::vector<MenuItem>>& Menus()
{
    // Created on first use, so a MenuTemplate constructed during static initialisation finds it
    // ready.
    static Registry<MenuId, std::vector<MenuItem>> menus;
    return menus;
}

} // namespace

MenuTemplate::MenuTemplate(MenuId id, std::vector<MenuItem> items)
{
    Menus().Add(id, std::move(items));
}

const Registry<MenuId, std::vector<MenuItem>>& AllMenus()
{
    return Menus();
}

const std::vector<MenuItem>& LoadMenu(MenuId id)
{
    static const std::vector<MenuItem> none;
    const auto* items = Menus().Find(id);
    return items ? *items : none;
}
