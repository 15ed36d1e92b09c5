/*
 * Answers from the ManualClock constructed last while one exists, and from the system's clocks
 * otherwise.
 */
#include "rvos/Clock.h"

#include <utility>

namespace {

const ManualClock* gManualClock = nullptr;

} // namespace

un_date_time RvosGetNow()
{
    const QDateTime now = RvosGetExactNow();
    return un_date_time(now.date(), now.time().hour() * kMinutesPerHour + now.time().minute());
}

QDateTime RvosGetExactNow()
{
    return gManualClock ? gManualClock->Now() : QDateTime::currentDateTime();
}

std::uint32_t RvosGetTickCount()
{
    using namespace std::chrono;
    const auto steady = duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(gManualClock ? gManualClock->Now().toMSecsSinceEpoch() : steady.count());
}

// Clocks nest: each keeps the one it displaced and its destructor puts that back, so they must be
// destroyed in reverse order.
ManualClock::ManualClock(un_date_time now) : mPrevious(std::exchange(gManualClock, this))
{
    Set(now);
}

ManualClock::~ManualClock()
{
    gManualClock = mPrevious;
}

void ManualClock::Set(un_date_time now)
{
    // UTC has no daylight saving jumps, so midnight plus 570 minutes is 9:30 on any date.
    mNow = QDateTime(now.ToQDate(), QTime(0, 0), Qt::UTC);
    if (now.HasTime())
        Advance(std::chrono::minutes(now.Minutes()));
}

void ManualClock::Advance(std::chrono::milliseconds time)
{
    mNow = mNow.addMSecs(time.count());
}
