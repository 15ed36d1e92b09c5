// The one parser behind every typed field. It reads "tomorrow", "next fri", "dec 25 98", "930 pm",
// "+2 d", "1.5 h" or "$12.50"; the field's type decides which readings are tried. It keeps no
// state and neither beeps nor shows messages: the edit controls do that.
#pragma once

#include "rvos/DateTime.h"

#include <QString>
#include <QStringView>

#include <optional>

enum class FieldType {
    Integer = 0,          ///< a whole number, "Auto", "No", "None" or "Last"
    Text = 1,             ///< not parsed
    RealInterval = 2,     ///< "1.5 h" or "1:30", in tenths of a minute
    Time = 3,             ///< a time of day, or a duration in minutes
    Date = 4,             ///< a date, a keyword, a weekday or an offset
    DayInterval = 5,      ///< whole days, weeks, months or years
    TimeDateDuration = 7, ///< a duration in minutes, else a time of day, else a date
    Money = 8,            ///< a decimal amount, in thousandths
    HourInterval = 9,     ///< whole minutes or hours
    Phone = 10,           ///< not parsed
};

enum class ParseCode {
    Rejected = -1,
    Unparsed = 0, ///< the field's type has no reading
    Date = 1,
    Money = 3,
    Integer = 4,
    Duration = 5, ///< in a date field: a date reached by a signed offset
    Time = 6,
    NoValue = 7, ///< empty, "No", "None", "Auto"
};

/// A duration or an interval.
struct ST_TIME_RETURN_VAL
{
    enum class Unit { None, Minutes, Hours, Days, Weeks, Months, Years };
    enum class Sign { None, Minus, Plus };

    Unit unit = Unit::None;
    Sign sign = Sign::None; ///< as typed
    int value = 0;          ///< negative after a minus

    bool operator==(const ST_TIME_RETURN_VAL&) const = default;
};

/// The code says which member holds the value; the others are zero.
struct ParseResult
{
    ParseCode code = ParseCode::Rejected;
    int value = 0; ///< an integer, thousandths of money, or minutes since midnight
    un_date_time date{};
    ST_TIME_RETURN_VAL duration{};

    explicit operator bool() const { return code != ParseCode::Rejected; }
};

/// What a field lets its words stand for.
struct FieldRules
{
    bool allowNone = false;         ///< an empty date or amount, "No" and "None" mean no value
    std::optional<int> lastValue{}; ///< what "Last" means in an integer field, if anything
    un_date_time currentDate{};     ///< where a signed offset starts; today when it has no date
};

/// The user's habits of writing.
struct ParseOptions
{
    WeekStart weekStart = WeekStart::Sunday;
    bool dayBeforeMonth = false;
    bool clock24 = false;
    QString currency = QStringLiteral("$");
    QChar decimalSeparator = u'.';
};

ParseResult ParseFreeText(FieldType type, QStringView text, const FieldRules& rules = {},
                          const ParseOptions& options = {});
