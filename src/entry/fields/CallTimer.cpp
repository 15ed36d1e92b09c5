/*
 * Adds up the length of a call from the ticks it is given, for as long as a last tick is held.
 */
#include "entry/fields/CallTimer.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::milliseconds kTenthOfMinute = 6s;
constexpr int kMaxTypedTenths = 32767;

} // namespace

void CallTimer::Tick(std::uint32_t now)
{
    if (!mLastTick)
        return;
    // The subtraction is unsigned and 32 bits wide, so it survives the wrap: from 4294967290 to 10
    // is 16 ms.
    mLength += std::chrono::milliseconds(now - *mLastTick);
    mLastTick = now;
}

void CallTimer::Correct(const ST_TIME_RETURN_VAL& tenthsOfMinutes)
{
    // A value of 15 gives 90 s; one above the limit counts as 0.
    const auto amount = (tenthsOfMinutes.value > kMaxTypedTenths ? 0 : tenthsOfMinutes.value) * kTenthOfMinute;
    const bool isRelative = tenthsOfMinutes.sign != ST_TIME_RETURN_VAL::Sign::None;
    mLength = std::max(isRelative ? mLength + amount : amount, 0ms);
}

int CallTimer::Minutes() const
{
    return static_cast<int>(mLength / 1min);
}

int CallTimer::TenthsOfMinutes() const
{
    return static_cast<int>(mLength / kTenthOfMinute);
}
