// The library headers that most files with widgets need.
#pragma once

#include "PrecompiledCore.h"

#include <QtWidgets>
