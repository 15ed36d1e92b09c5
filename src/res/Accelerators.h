// The keys of the main window.
#pragma once

#include "res/MenuTemplate.h"

const AcceleratorTable& MainAccelerators();

/// Those that remain while a notes editor has the focus and needs the others itself.
const AcceleratorTable& EditorActiveAccelerators();
