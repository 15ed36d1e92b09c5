/*
 * Converts between a recurrence rule and what the dialog's controls can show. ShownPattern and
 * StartingValues prepare what is displayed without changing the stored rule. NumberInField and
 * NumberInRule undo each other for day and occurrence numbers, with HighestNumber setting where
 * the plain numbers end and Last begins.
 */
#include "entry/recurrence/RecurrenceForm.h"

using enum RecurrencePattern;

namespace {

constexpr int kDaysOfMonth = 31, kDaysOfQuarter = 90;
constexpr int kWeeksOfMonth = 4, kWeeksOfQuarter = 12;

/// The weekday boxes start from the number that leads the stored rule, whatever its pattern.
int WeekdaysOf(const RecurrenceRule& rule)
{
    switch (rule.pattern) {
    case None:
        break;
    case Daily:
        return RecurrenceRule::kEveryWeekday;
    case Weekly:
    case BiWeekly:
        return rule.weekdays;
    case MonthlyDate:
    case QuarterlyDate:
    case YearlyDate:
        return rule.day;
    case MonthlyWeekday:
    case QuarterlyWeekday:
        return rule.occurrence;
    case YearlyWeekday:
        return rule.weekday;
    }
    return 0;
}

} // namespace

RecurrencePattern ShownPattern(const RecurrenceRule& rule)
{
    // Weekly on every weekday means the same as Daily, so the two share one form.
    const bool everyDay = rule.pattern == Weekly && rule.weekdays == RecurrenceRule::kEveryWeekday;
    return rule.pattern == None || everyDay ? Daily : rule.pattern;
}

RecurrenceRule StartingValues(RecurrencePattern pattern, const RecurrenceRule& stored, un_date_time today)
{
    RecurrenceRule values;
    values.pattern = pattern;
    // The number is reused as a bit mask: a rule stored as MonthlyDate on day 5, binary 101,
    // starts Weekly with Sunday and Tuesday checked.
    values.weekdays = WeekdaysOf(stored);
    values.weekParity = stored.DetailField() != 0 ? 1 : 0;
    values.entryBits = stored.entryBits;
    if (pattern == Daily || pattern == Weekly)
        values.keptDetail = stored.DetailField();
    if (pattern == YearlyDate) {
        values.day = today.Day();
        values.month = today.Month();
    }
    return values;
}

int HighestNumber(RecurrencePattern pattern)
{
    switch (pattern) {
    case QuarterlyDate:
        return kDaysOfQuarter;
    case QuarterlyWeekday:
        return kWeeksOfQuarter;
    case MonthlyWeekday:
    case YearlyWeekday:
        return kWeeksOfMonth;
    default:
        return kDaysOfMonth;
    }
}

int NumberInField(RecurrencePattern pattern, int dayOrOccurrence)
{
    return dayOrOccurrence == RecurrenceRule::kLast ? HighestNumber(pattern) + 1 : dayOrOccurrence;
}

int NumberInRule(RecurrencePattern pattern, int typed)
{
    // 0 under any pattern, 5 under MonthlyWeekday and 13 under QuarterlyWeekday all become kLast.
    return typed < 1 || typed > HighestNumber(pattern) ? RecurrenceRule::kLast : typed;
}
