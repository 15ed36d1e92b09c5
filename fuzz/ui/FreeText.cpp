// Any text in any field is accepted or refused, and what is accepted lies within its range.
#include "ui/parser/FreeText.h"

#include "rvos/Clock.h"
#include "ui/parser/Priority.h"

#include <cstdint>
#include <cstdlib>

namespace {

// The code of the result decides which of its members are checked.
bool IsSound(FieldType type, const ParseResult& result)
{
    switch (result.code) {
    case ParseCode::Date:
        return result.date.IsValidDate();
    case ParseCode::Duration:
        // In a Date field a duration is judged by the day it leads to, not by its length.
        if (type == FieldType::Date)
            return result.date.IsValidDate();
        // A value below zero is sound only if the sign says Minus too.
        return result.duration.value >= 0 || result.duration.sign == ST_TIME_RETURN_VAL::Sign::Minus;
    case ParseCode::Time:
        // The upper bound is inclusive, so the midnight that ends the day passes.
        return result.value >= 0 && result.value <= kMinutesPerDay;
    default:
        return result.value >= 0;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Without a byte there are no settings to read, and size - 1 below would wrap around.
    if (size == 0)
        return 0;

    // The first byte chooses the settings, and the rest is the text.
    const auto bit = [data](int index) { return (data[0] >> index & 1) != 0; };
    const ManualClock clock(bit(0) ? un_date_time(2026, 3, 11, 0) : un_date_time(kLastYear, 12, 31, 0));
    // A first byte of 0x05 sets bits 0 and 2: the clock stands at 11 March 2026 and the second
    // rule is 32.
    const FieldRules rules{bit(1), bit(2) ? std::optional(32) : std::nullopt, un_date_time(kFirstYear, 1, 31)};
    const ParseOptions options{bit(3) ? WeekStart::Monday : WeekStart::Sunday, bit(4), bit(5),
                               bit(6) ? QStringLiteral("$") : QString()};
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    // Types are walked by number from 0, so one placed after Phone would not be tried.
    for (int code = 0; code <= static_cast<int>(FieldType::Phone); ++code) {
        const auto type = static_cast<FieldType>(code);
        if (!IsSound(type, ParseFreeText(type, text, rules, options)))
            std::abort();
    }
    // Refused text becomes kPriorityNone, which the test lets through although it is no priority
    // from high to low.
    const int priority = ParsePriority(text).value_or(kPriorityNone);
    if (priority < kPriorityHigh || (priority > kPriorityLow && priority != kPriorityNone))
        std::abort();
    return 0;
}
