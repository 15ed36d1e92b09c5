// The single readings that ParseFreeText tries. Each takes text without blanks around it, and
// gives nothing when the text is not of its kind.
#pragma once

#include "rvos/Units.h"
#include "ui/parser/FreeText.h"

namespace free_text {

/// A duration as it was typed.
struct TypedDuration
{
    ST_TIME_RETURN_VAL::Unit unit;
    int count;  ///< the whole number before the unit
    int tenths; ///< the whole length, in tenths of a minute
};

/// The text has no sign. The field's type decides which units there are.
std::optional<TypedDuration> ReadDuration(QStringView text, FieldType type);

/// For DayInterval and HourInterval fields.
std::optional<ST_TIME_RETURN_VAL> ReadInterval(QStringView text, FieldType type);

/// Minutes since midnight, 0..1440.
std::optional<int> ReadTimeOfDay(QStringView text, const ParseOptions& options);

/// The date has the time of day of `now`.
std::optional<un_date_time> ReadDate(QStringView text, un_date_time now, const ParseOptions& options);

/// Thousandths of the currency unit.
std::optional<int> ReadMoney(QStringView text, const ParseOptions& options);

} // namespace free_text
