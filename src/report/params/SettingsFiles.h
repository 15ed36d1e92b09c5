// The settings files of the installation that the open database belongs to.
#pragma once

#include "rvdb/system/InitFile.h"

MNUserInitFile UserSettings();
MNSystemInitFile SystemSettings();

/// Writes the changes, and tells the user when they could not be written.
void SaveSettings(MNInitFile& file);
