// The current view's note pane may hold the very entry that a command is about to read, with text that is not stored
// yet.
#pragma once

#include "rvos/Status.h"

/// Saves that text. Without a view, or with a note that is only being shown, there is nothing to do.
Status SaveNoteOfView();
