#include "entry/timing/Timing.h"

#include "rvos/Units.h"

#include <algorithm>
#include <limits>

namespace {

/// The time from the watch's start until now; none if that is yet to come.
int Available(un_date_time start, un_date_time now)
{
    if (!start.HasDate())
        return 0;
    const std::int64_t tenths = (RvosGetMinuteNumber(now) - RvosGetMinuteNumber(start)) * kTenthsPerMinute;
    return static_cast<int>(std::clamp<std::int64_t>(tenths, 0, std::numeric_limits<int>::max() / 2));
}

bool IsRunning(const EntryTiming& timing)
{
    return timing.start.HasDate() && !timing.stopped;
}

} // namespace

int ElapsedTime(const EntryTiming& timing, un_date_time now)
{
    const int clocked = IsRunning(timing) ? Available(timing.start, now) - timing.firstElapsed : timing.firstElapsed;
    return clocked + timing.secondElapsed;
}

void SetElapsedTime(EntryTiming& timing, const ST_TIME_RETURN_VAL& typed, un_date_time now)
{
    const bool isRelative = typed.sign != ST_TIME_RETURN_VAL::Sign::None;
    if (!timing.start.HasDate()) {
        timing.secondElapsed = std::max(typed.value + (isRelative ? timing.secondElapsed : 0), 0);
        return;
    }

    // What the clock cannot account for is kept apart.
    const int total = std::max(typed.value + (isRelative ? ElapsedTime(timing, now) : 0), 0);
    const int available = Available(timing.start, now);
    const int clocked = std::min(total, available);
    timing.firstElapsed = timing.stopped ? clocked : available - clocked;
    timing.secondElapsed = total - clocked;
}

void SetTimer(EntryTiming& timing, un_date_time start, bool stopped, un_date_time now)
{
    // Running, the first value is the time that was not counted; stopped, the time that was.
    const bool runs = start.HasDate() && !stopped;
    if (runs != IsRunning(timing))
        timing.firstElapsed = Available(runs ? start : timing.start, now) - timing.firstElapsed;
    timing.start = start;
    timing.stopped = !runs;
}
