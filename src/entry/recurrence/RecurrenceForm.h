// The way between a recurrence rule and the values that its dialog shows.
#pragma once

#include "rvdb/schedule/Recurrence.h"

/// The pattern under which a rule is shown; Daily for none.
RecurrencePattern ShownPattern(const RecurrenceRule& rule);

/// What the fields of a newly chosen pattern start with. The weekdays and the week of Bi-Weekly come from the fields of
/// the stored rule, whatever its pattern, and so does the detail that Daily and Weekly keep.
RecurrenceRule StartingValues(RecurrencePattern pattern, const RecurrenceRule& stored, un_date_time today);

/// The highest day, or occurrence of a weekday, that a monthly, quarterly or yearly pattern can name by its number.
int HighestNumber(RecurrencePattern pattern);

/// A field counts from 1 to HighestNumber, with "Last" as one more. Any number outside of that is taken for "Last".
int NumberInField(RecurrencePattern pattern, int dayOrOccurrence);
int NumberInRule(RecurrencePattern pattern, int typed);
