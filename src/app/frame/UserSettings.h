// The settings file of the user named on the command line. The main window reads it before that name is checked.
#pragma once

#include "rvdb/system/InitFile.h"

#include <memory>

/// Holds the placement of the window and the list of saved views.
inline constexpr auto kStartupSection = "Startup";

/// With that section selected. Null when the name is none that a file may be named after.
std::unique_ptr<MNUserInitFile> OpenUserSettings(const QString& section);

/// Writes the file, and tells the user if that fails.
void FlushUserSettings(MNInitFile& settings);
