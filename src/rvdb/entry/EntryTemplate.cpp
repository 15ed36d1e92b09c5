/*
 * Applies a set of optional changes to one entry and writes the result. ApplyTemplate checks
 * rights, lets the helpers change the dates, item sets, permissions and call fields of the working
 * record, and leaves validation and storing to Write. A change that is not set leaves its field as
 * it was.
 */
#include "rvdb/EntryTemplate.h"

#include "rvdb/Database.h"
#include "rvdb/Entry.h"
#include "rvdb/index/Catalog.h"

#include <QScopeGuard>

namespace {

template <class Value>
void Take(Value& field, const std::optional<Value>& change)
{
    if (change)
        field = *change;
}

// Moves the time and carries whole days into the date. 23:30 plus 60 minutes is 1470, giving 0:30
// and one day more; 0:15 minus 30 is -15, giving 23:45 and one day less. The second modulo is
// there for negative totals. An undated time just wraps, and if the date cannot be moved the time
// stays too.
void ShiftTime(un_date_time& date, int minutes)
{
    const int total = date.Minutes() + minutes;
    const int time = (total % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay;
    if (!date.HasDate() || RvosAddToDate(date, (total - time) / kMinutesPerDay, DateUnit::Day))
        date = date.WithMinutes(time);
}

// The date of a series comes from its rule.
void ApplyDates(const EntryTemplate& changes, EntryRecord& record)
{
    // Clearing the date is not applied to a phone call, which needs one.
    if (changes.date && !record.IsRecurring() && (changes.date->HasDate() || !record.IsPhoneCall()))
        record.date = record.date.WithDateOf(*changes.date);
    else if (changes.dayShift != 0 && !record.IsRecurring())
        RvosAddToDate(record.date, changes.dayShift, DateUnit::Day);

    // The day is settled before the time, since shifting the time may carry over into the next or
    // previous day.
    if (changes.time && !record.IsAddress())
        record.date = record.date.WithMinutes(*changes.time);
    else if (changes.minuteShift != 0 && record.date.HasTime() && !record.IsAddress())
        ShiftTime(record.date, changes.minuteShift);

    // Uses the date as changed above, so it has to come after both steps.
    if (changes.alarmTime)
        record.alarm = record.date.WithMinutes(*changes.alarmTime);
    Take(record.timing.start, changes.timerStart);
    Take(record.timing.stopped, changes.timerStopped);
}

void ApplyItems(const std::optional<SetChange>& change, WhoCatSet& items)
{
    if (change)
        items = change->AppliedTo(items);
}

void ApplyPermission(const std::optional<PermissionChange>& change, Permission& permission)
{
    if (!change)
        return;
    // Selecting or removing items works on the old list only if the audience was a list; otherwise
    // it starts from an empty one.
    const WhoCatSet old = permission.audience == Audience::Listed ? permission.listed : WhoCatSet();
    permission = {change->audience, change->audience == Audience::Listed ? change->listed.AppliedTo(old) : WhoCatSet()};
}

// Whoever may modify may view: a change that narrows the viewers narrows the modifiers with them.
void ApplyRights(const EntryTemplate& changes, EntryRights& rights)
{
    ApplyPermission(changes.view, rights.view);
    ApplyPermission(changes.modify, rights.modify);
    Take(rights.modifiersMayDelete, changes.modifiersMayDelete);
    // Runs when the viewers alone were changed. With viewers {A, B} and modifiers {B, C}, only B
    // may still modify. Modifiers set to everyone shrink to the new viewers, while private ones
    // stay private.
    if (!changes.view || changes.modify || rights.view.audience == Audience::Everyone)
        return;
    if (rights.modify.audience == Audience::Listed && rights.view.audience == Audience::Listed)
        rights.modify.listed &= rights.view.listed;
    else if (rights.modify.audience != Audience::Private)
        rights.modify = rights.view;
}

void ApplyCall(const EntryTemplate& changes, EntryRecord& record)
{
    Take(record.call.minutes, changes.callMinutes);
    Take(record.call.status, changes.callStatus);
    Take(record.call.incoming, changes.callIncoming);
    Take(record.neverPurge, changes.neverPurge);
}

} // namespace

// With old {1, 2} and items {2, 3}, Replace gives {2, 3}, Select gives {1, 2, 3} and the remaining
// mode gives {1}.
WhoCatSet SetChange::AppliedTo(const WhoCatSet& old) const
{
    if (mode == Mode::Replace)
        return items;
    return mode == Mode::Select ? old | items : old - items;
}

Status MNEntry::ApplyTemplate(const EntryTemplate& changes)
{
    // Releases the lock on every way out, refusals and failed writes included.
    const auto unlock = qScopeGuard([this] { Unlock(); });
    const bool changesRights = changes.view || changes.modify || changes.modifiersMayDelete;
    // Changing rights takes ownership; the right to modify is not enough. The test comes before
    // the first change, so a refusal leaves the record untouched.
    if (!CanModify() || (changesRights && !mDatabase->Catalog().GetViewer().Owns(mRecord)))
        return Status::NoRights;

    ApplyDates(changes, mRecord);
    ApplyItems(changes.assignees, mRecord.assignees);
    ApplyItems(changes.categories, mRecord.categories);
    ApplyItems(changes.mailTo, mRecord.mailTo);
    ApplyRights(changes, mRecord.rights);
    if (mRecord.IsPhoneCall())
        ApplyCall(changes, mRecord);
    return Write();
}
