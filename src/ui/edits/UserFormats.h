// How the logged-in user writes dates, times and amounts. Asked for at each use, so that a change of the preferences
// applies at once; before login the answers are the defaults.
#pragma once

#include "rvdb/format/NumberFormat.h"
#include "rvdb/system/UserRecord.h"
#include "ui/parser/FreeText.h"

MNSysUserInfo UserPreferences();
WeekStart UserWeekStart();

/// From the section "Intl" of win.ini.
Currency UserCurrency();

ParseOptions UserParseOptions();
