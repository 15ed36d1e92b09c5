// Picture buttons that drop a menu.
#pragma once

#include "ui/buttons/SmartButton.h"

#include <memory>

class PopupMenu;

class MNMenuButton : public MNSmartButton
{
    Q_OBJECT

public:
    MNMenuButton(QWidget* parent, BmpId bitmap, StrId balloon = Str::None);

    void SetMenuId(MenuId menu) { mMenuId = menu; }
    /// Drops the menu under the button, which stays down until the menu is gone.
    void ShowMenu();

protected:
    /// Null when there is no menu to show.
    virtual std::unique_ptr<PopupMenu> loadMenu();
    /// Hands the chosen command to the main window.
    virtual void RunCommand(CmdId command);

    bool IsPushed() const override { return mMenuShown || MNSmartButton::IsPushed(); }
    void mousePressEvent(QMouseEvent* event) override;

private:
    void SetMenuShown(bool shown);

    MenuId mMenuId{};
    bool mMenuShown = false;
};

/// Offers the kinds of entry to add; those that the main menu has greyed for this user are greyed here too.
class MNAddMenuButton : public MNMenuButton
{
    Q_OBJECT

public:
    explicit MNAddMenuButton(QWidget* parent);

protected:
    std::unique_ptr<PopupMenu> loadMenu() override;
};
