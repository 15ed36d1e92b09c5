// The notes editor as a control of a dialog template.
#pragma once

#include "res/DialogTemplate.h"

namespace tpl {

using NotesEditor = Leaf<"NotesEditor">; ///< MNTextEditor with its menu and zoom buttons. It grows both ways.

} // namespace tpl
