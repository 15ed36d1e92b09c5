// The stop watch of a phone call. It is told the time as a count of milliseconds, which may wrap around.
#pragma once

#include "ui/parser/FreeText.h"

#include <chrono>
#include <cstdint>
#include <optional>

class CallTimer
{
public:
    explicit CallTimer(int minutes = 0) : mLength(std::chrono::minutes(minutes)) {}

    bool IsRunning() const { return mLastTick.has_value(); }
    void Start(std::uint32_t now) { mLastTick = now; }
    void Stop() { mLastTick.reset(); }
    void Tick(std::uint32_t now);

    /// A typed length replaces the time so far, or with a sign is added to it or taken from it.
    void Correct(const ST_TIME_RETURN_VAL& tenthsOfMinutes);

    /// Both are rounded down.
    int Minutes() const;
    int TenthsOfMinutes() const;

private:
    std::chrono::milliseconds mLength;
    std::optional<std::uint32_t> mLastTick;
};
