// What a Multiple Modify does to each selected entry (MNEntry::ApplyTemplate). Whatever is left
// empty stays as it is in the entry, and so does what the entry's type does not have.
#pragma once

#include "rvdb/EntryRecord.h"

#include <optional>

struct SetChange
{
    enum class Mode { Deselect, Select, Replace };

    Mode mode = Mode::Select;
    WhoCatSet items;

    WhoCatSet AppliedTo(const WhoCatSet& old) const;
};

struct PermissionChange
{
    Audience audience = Audience::Private;
    SetChange listed; ///< for Audience::Listed
};

struct EntryTemplate
{
    std::optional<un_date_time> date; ///< each entry keeps its time of day; no date clears the date
    int dayShift = 0;                 ///< instead of `date`: moves each dated entry
    std::optional<int> time;          ///< minutes since midnight
    int minuteShift = 0;              ///< instead of `time`
    std::optional<int> alarmTime;     ///< on each entry's date; "no time" clears the alarm

    /// Personal items are only changed in the user's own entries.
    std::optional<SetChange> assignees;
    std::optional<SetChange> categories;
    std::optional<SetChange> mailTo;

    /// Only the owner of an entry may change these three: for anyone else the entry answers NoRights.
    std::optional<PermissionChange> view;
    std::optional<PermissionChange> modify;
    std::optional<bool> modifiersMayDelete;

    std::optional<int> callMinutes;
    std::optional<int> callStatus;
    std::optional<bool> callIncoming;
    std::optional<bool> neverPurge;

    std::optional<un_date_time> timerStart;
    std::optional<bool> timerStopped;
};
