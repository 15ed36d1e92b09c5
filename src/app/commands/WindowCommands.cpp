/*
 * Binds the window arrangement commands and the two bar toggles, and has the window menu list the
 * views afresh each time it is about to open.
 */
#include "app/bars/MainRibbon.h"
#include "app/bars/StatusBar.h"
#include "app/frame/Frame.h"
#include "res/ids/Commands.h"
#include "ui/MdiClient.h"

void RVFrame::BindWindowCommands()
{
    mMenus.Bind(Cmd::Tile, [this] { mViews.TileChildren(); });
    mMenus.Bind(Cmd::Cascade, [this] { mClient->cascadeSubWindows(); });
    mMenus.Bind(Cmd::ArrangeIcons, [this] { mViews.ArrangeIcons(); });
    mMenus.Bind(Cmd::CloseAll, [this] { mViews.CloseAllViews(); });
    // The ribbon is dereferenced here, so SetupWindow must have created it first.
    BindBarToggle(Cmd::ToggleRibbon, *mRibbon);
    BindBarToggle(Cmd::ToggleStatus, *mStatusBar);

    QMenu& menu = mMenus.Menu(FrameMenus::WindowMenu);
    connect(&menu, &QMenu::aboutToShow, this, [this, &menu] { mViews.ListViewsIn(menu); });
}

void RVFrame::BindBarToggle(CmdId command, QWidget& bar)
{
    mMenus.CheckMenuItem(command, true);
    mMenus.Bind(command, [this, command, &bar] {
        // A bar counts as hidden only if it was hidden itself, whereas isVisible would also be
        // false while the frame is not shown.
        bar.setVisible(bar.isHidden());
        mMenus.CheckMenuItem(command, !bar.isHidden());
    });
}
