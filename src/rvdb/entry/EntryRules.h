// The rules that keep a record consistent in itself. They need no database. Private to rvdb.
#pragma once

#include "rvdb/EntryRecord.h"
#include "rvos/Status.h"

/// Cuts texts to their limits, takes out what may not be stored, gives a series the date of an occurrence, and puts
/// the alarm on the entry's date. Doing it twice changes nothing more.
void SettleRecord(EntryRecord& record, un_date_time now, const RecurrenceCalendar& calendar);

/// TooLong or BadArgument for a record that cannot be stored.
Status CheckRecord(const EntryRecord& record);

/// Dates the series by its first occurrence on or after `from`; one that has run out stops recurring.
void MoveToOccurrence(EntryRecord& record, un_date_time from, const RecurrenceCalendar& calendar);
