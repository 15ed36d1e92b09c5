// The controls of the database dialogs as leaves of dialog templates.
#pragma once

#include "res/DialogTemplate.h"

namespace tpl {

using DatabaseNameEdit = Leaf<"DatabaseNameEdit">; ///< RVT_TEdit

} // namespace tpl
