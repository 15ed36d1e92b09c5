// The program's one source of the current time, which tests can set.
#pragma once

#include "rvos/DateTime.h"

#include <QDateTime>

#include <chrono>
#include <cstdint>

/// The local date and time, to the minute.
un_date_time RvosGetNow();

/// The same clock, to the millisecond.
QDateTime RvosGetExactNow();

/// Milliseconds from some moment on, for measuring: setting the clock does not move it. It wraps around.
std::uint32_t RvosGetTickCount();

/// While one exists the clock shows its time, and moves only when told to.
class ManualClock
{
public:
    explicit ManualClock(un_date_time now);
    ~ManualClock();
    Q_DISABLE_COPY_MOVE(ManualClock)

    void Set(un_date_time now);
    void Advance(std::chrono::milliseconds time);
    QDateTime Now() const { return mNow; }

private:
    QDateTime mNow;
    const ManualClock* mPrevious;
};
