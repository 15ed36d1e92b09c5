/*
 * Counts timer ticks and turns each into a logo frame, a pause or the end of the run.
 */
#include "ui/splash/LogoAnimation.h"

#include "res/ids/Pictures.h"

namespace {

constexpr int kFrames = ToInt(Bmp::LastLogoFrame) - ToInt(Bmp::FirstLogoFrame) + 1;
constexpr int kTicksBeforeRestart = 2;
constexpr int kTicksBeforeFinish = 6;

} // namespace

std::optional<BmpId> LogoAnimation::Step()
{
    // The count starts at 148, so the first call gives 0 and no frame, and the second gives frame
    // 1.
    const int frame = ++mTick - kRestTicks;
    if (mRepeats && frame == kFrames + kTicksBeforeRestart)
        mTick = 0;
    if (frame < 1 || frame > kFrames)
        return std::nullopt;
    return BmpId{ToInt(Bmp::FirstLogoFrame) + frame - 1};
}

bool LogoAnimation::IsFinished() const
{
    // A repeating animation does not get this far: Step sets the count back two ticks after the
    // last frame, and this needs six.
    return mTick >= kRestTicks + kFrames + kTicksBeforeFinish;
}
