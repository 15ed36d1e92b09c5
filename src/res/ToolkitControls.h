// The toolkit's buttons, tabs, thermometer and lists as leaves of dialog templates.
#pragma once

#include "res/DialogTemplate.h"

namespace tpl {

/// The text of a picture button's balloon and status line. It also names a button that has no caption.
struct Balloon : Arg
{
    static constexpr const char* kName = "balloon";
    explicit Balloon(StrId text) : Arg{kName, ToInt(text)} {}
};

/// A picture button that keeps clicking while it is held.
struct Repeats : Arg
{
    static constexpr const char* kName = "repeats";
    Repeats() : Arg{kName, true} {}
};

/// A SplashButton whose caption is beside its picture.
struct CaptionBeside : Arg
{
    static constexpr const char* kName = "captionBeside";
    CaptionBeside() : Arg{kName, true} {}
};

using MenuButton = Leaf<"MenuButton">;         ///< MNMenuButton
using SplashButton = Leaf<"SplashButton">;     ///< MNSplashButton
using DogearButton = Leaf<"DogearButton">;     ///< MNDogearButton
using SetupBarButton = Leaf<"SetupBarButton">; ///< MNSetupBBarButton
using DialogTabs = Leaf<"DialogTabs">;         ///< MNDlgTabsControl; any Items are its tabs, in one row.
using Thermometer = Leaf<"Thermometer">;       ///< MNThermometerControl
using DragList = Leaf<"DragList">;             ///< MNDragListBox
using PictureList = Leaf<"PictureList">;       ///< MNODListBox

/// Tabs joined to a raised panel that holds their pages: `TabbedPanel{DialogTabs{...}, Frame{...}}`.
struct TabbedPanel : Leaf<"TabbedPanel">
{
    TabbedPanel(const Node& tabs, const Node& content) : Leaf(Ctl::None) { children = {tabs, content}; }
};

} // namespace tpl
