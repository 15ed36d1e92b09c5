// Dates, times of day and lengths of time as text. Fields show these texts and read them again, so
// the parser of typed fields takes each back to the same value. Names are English in every locale.
#pragma once

#include "rvos/DateTime.h"

#include <QString>

#include <cstdint>

struct MNSysUserInfo;

enum class DateStyle {
    Plain,       ///< "Jul 19, 1995" or "19 Jul 1995"
    Compact,     ///< "Jul 19,1995" or "19 Jul,1995"
    WithWeekday, ///< "Wed-Jul 19, 1995" or "Wed-19 Jul 1995"
    WithoutYear, ///< "Jul 19" or "19 Jul"; takes 29 February of any year
};

enum class TimeStyle {
    Display, ///< no time of day gives an empty text
    Edit,    ///< no time of day gives "None"
};

enum class IntervalUnit { Day, Week, Month, Year };

/// "None" for a value without a date.
QString RvdbFormatDate(un_date_time date, DateStyle style, const MNSysUserInfo& preferences);

/// "9:30 am" or "09:30"; the end of the day is "Midnight" or "24:00".
QString RvdbFormatTime(int minutes, TimeStyle style, const MNSysUserInfo& preferences);

/// "1.5 min", "1:30 hr": at most 11 characters, exact to the tenth below an hour and to the minute above.
QString RvdbFormatDuration(std::int64_t tenthsOfMinutes);

/// "1 day", "3 weeks".
QString RvdbFormatInterval(std::int64_t count, IntervalUnit unit);
