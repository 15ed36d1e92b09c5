// The lists of the category, assignee and rights dialogs as leaves of dialog templates.
#pragma once

#include "res/DialogTemplate.h"

namespace tpl {

using PickList = Leaf<"PickList">;     ///< PickListBox
using WhoCatList = Leaf<"WhoCatList">; ///< MNWhoCatListBox

/// The buttons of a dialog that searches.
Node BeginSearchButton();
Node CancelSearchButton();
Node ClearSearchButton(int id);

} // namespace tpl
