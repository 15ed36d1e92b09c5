// The arithmetic of an entry's stop watch. Lengths are in tenths of a minute.
#pragma once

#include "rvdb/EntryRecord.h"
#include "ui/parser/FreeText.h"

/// What the watch has counted.
int ElapsedTime(const EntryTiming& timing, un_date_time now);

/// Makes the watch show a typed length, or with a sign that much more or less, but never less than nothing.
void SetElapsedTime(EntryTiming& timing, const ST_TIME_RETURN_VAL& typed, un_date_time now);

/// Gives the watch a start and stops or runs it; either way it keeps what it had counted. Without a
/// date to start from it is stopped.
void SetTimer(EntryTiming& timing, un_date_time start, bool stopped, un_date_time now);
