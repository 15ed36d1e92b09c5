/*
 * Decides whether a dragged entry may land on a day of the grid, and stores the move when it does.
 * Both entry points find the day from the drag's screen position, so they agree on what counts as
 * a day. An ordinary entry is changed in place; an occurrence of a series needs the list view to
 * prepare the entry that is stored. FrontView supplies that view to the dialog.
 */
#include "ui/calendar/CalendarDrop.h"

#include "res/ids/Pictures.h"
#include "rvdb/Database.h"
#include "rvdb/Entry.h"
#include "rvos/Clock.h"
#include "rvos/Errors.h"
#include "ui/calendar/CalendarControl.h"
#include "workspace/ListView.h"
#include "workspace/Workspace.h"

namespace {

std::optional<un_date_time> DayUnder(const MNCalControl& calendar, const EntryDrag& drag)
{
    return calendar.DetermineDate(calendar.mapFromGlobal(drag.position));
}

void MoveToDay(EntryRecord& record, un_date_time day)
{
    if (record.type == EntryType::Task) {
        // A finished task that is dropped in the past was finished on that day; dropped later, it is open again.
        record.finished = record.finished && RvosCompareDates(day, RvosGetNow()) < 0;
        record.other.until = record.finished ? day : un_date_time();
        if (record.finished)
            return;
    }
    record.date = record.date.WithDateOf(day);
}

Status MoveEntry(EntryId id, un_date_time day)
{
    MNEntry entry(CurrentDatabase());
    // Asks for the exclusive lock already when reading, because the same record is changed and
    // written back below.
    if (const Status status = entry.Read(id, ReadParts::All, LockMode::Exclusive); Failed(status))
        return status;
    MoveToDay(entry.Record(), day);
    return entry.Write();
}

// One transaction, so that the series never loses an occurrence without its copy being stored.
Status MoveOccurrence(ListView& view, EntryDrag drag, un_date_time day)
{
    // The drag was passed by value, so setting the day here leaves the caller's copy alone.
    drag.dropDate = day;
    MNDatabase& database = CurrentDatabase();
    MNEntry entry(database);
    return database.Transact([&] {
        if (const Status status = view.SetupDroppedEntry(entry, drag); Failed(status))
            return status;
        MoveToDay(entry.Record(), day);
        if (const Status status = entry.Write(); Failed(status))
            return status;
        // If the view set up the dragged entry itself, there is nothing to link; otherwise the new
        // entry is tied to the one it came from.
        return entry.Id() == drag.id ? Status::Ok : database.LinkEntries(drag.id, entry.Id());
    });
}

} // namespace

DropAnswer CanDropOnCalendar(const MNCalControl& calendar, EntryDrag& drag)
{
    // Asked before the type, so that a message is refused only over a day and elsewhere the answer
    // is the same for every entry.
    if (!DayUnder(calendar, drag))
        return DropAnswer::Elsewhere;
    if (drag.type == EntryType::Message)
        return DropAnswer::Refused;
    drag.cursor = Cursor::DropOnDate;
    return DropAnswer::Accepted;
}

Status DropOnCalendar(const MNCalControl& calendar, const EntryDrag& drag, ListView* view)
{
    const std::optional<un_date_time> day = DayUnder(calendar, drag);
    // An occurrence without a view has to stop here, as the view is dereferenced below.
    if (!day || (drag.isOccurrence && !view))
        return Status::Cancelled;
    const Status status = drag.isOccurrence ? MoveOccurrence(*view, drag, *day) : MoveEntry(drag.id, *day);
    return Check(status) ? Status::Ok : Status::Reported;
}

// Prefers the active list and otherwise takes the first of the open ones. The result is null
// without a workspace or an open list, so callers have to test it.
ListView* FrontView()
{
    Workspace* workspace = Workspace::Find();
    if (!workspace)
        return nullptr;
    if (ListView* active = workspace->Views().CurrentView())
        return active;
    const std::vector<ListView*> views = workspace->Views().OpenViews();
    return views.empty() ? nullptr : views.front();
}
