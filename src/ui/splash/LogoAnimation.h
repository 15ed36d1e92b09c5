// The timing of the logo's animation: its frames run once, rest for ten seconds, and run again.
#pragma once

#include "res/Ids.h"

#include <chrono>
#include <optional>

class LogoAnimation
{
public:
    static constexpr std::chrono::milliseconds kTick{66};

    /// One that does not repeat is finished a moment after its first run.
    explicit LogoAnimation(bool repeats) : mRepeats(repeats) {}

    /// The frame to draw at this tick, if there is one.
    std::optional<BmpId> Step();
    bool IsFinished() const;

private:
    static constexpr int kRestTicks = 149;

    bool mRepeats;
    int mTick = kRestTicks - 1; ///< the first run begins at once
};
