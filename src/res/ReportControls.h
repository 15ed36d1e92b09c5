// The controls of the printing dialogs as leaves of dialog templates.
#pragma once

#include "res/DialogTemplate.h"

namespace tpl {

using PaperButton = Leaf<"PaperButton">; ///< PaperHandlingSmartButton

} // namespace tpl
