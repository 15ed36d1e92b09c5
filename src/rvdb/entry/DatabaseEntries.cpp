// MNDatabase: what it does to entries without an MNEntry.
#include "rvdb/Database.h"
#include "rvdb/entry/EntryRules.h"
#include "rvdb/index/Catalog.h"
#include "rvdb/store/EntryTable.h"
#include "rvdb/store/Store.h"
#include "rvos/Clock.h"

#include <algorithm>

// Builds the starting values for a new entry without storing anything. Both stamps share one clock
// reading, and MNEntry::InitNew remembers that value so that Write can tell whether somebody set
// `modified` by hand.
EntryRecord MNDatabase::NewRecord(EntryType type)
{
    EntryRecord record;
    record.type = type;
    record.owner = mUser.Number();
    record.created = record.modified = RvosGetNow();
    if (type == EntryType::PhoneCall)
        record.date = record.created;
    if (type == EntryType::Address)
        mAddressFormats.ApplyDefaults(record.address);
    record.assignees = mWhoCat.GetDefaultAssignment(WhoCatSort::Assignee);
    record.categories = mWhoCat.GetDefaultAssignment(WhoCatSort::Category);

    // Modify is opened only when view is open too, which is the relation SettleRecord enforces
    // later.
    if (mOptions.defaultRights != DefaultRights::Private)
        record.rights.view.audience = Audience::Everyone;
    if (mOptions.defaultRights == DefaultRights::EveryoneModifies)
        record.rights.modify.audience = Audience::Everyone;
    return record;
}

// Feeds the span to the other overload as pointers, so each new id lands in the caller's own
// record. After a failure every id is reset, including those of records inserted before the
// failing one, because none of them may be used.
Status MNDatabase::AddEntries(std::span<EntryRecord> records)
{
    auto next = records.begin();
    const Status status = AddEntries([&] { return next == records.end() ? nullptr : &*next++; });
    if (Failed(status))
        std::ranges::for_each(records, [](EntryRecord& record) { record.id = kNoEntry; });
    return status;
}

// Pulls records until `next` returns null. The first record that CheckRecord refuses ends the
// batch with its status, and the generator is not rewound.
Status MNDatabase::AddEntries(const std::function<EntryRecord*()>& next)
{
    // One reading for the whole batch, so records that lack a stamp all get the same one.
    const un_date_time now = RvosGetNow();
    bool added = false;
    const auto addAll = [&] {
        if (!CanAddEntries())
            return Status::NoRights;
        const RecurrenceCalendar calendar = Calendar();
        EntryTable table(*mStore);
        for (EntryRecord* record = next(); record != nullptr; record = next(), added = true) {
            if (const Status fault = CheckRecord(*record); Failed(fault))
                return fault;
            SettleRecord(*record, now, calendar);
            // A restricted user adds entries under their own number only; an unrestricted one may
            // keep the owner that the record brings.
            if (!mCatalog->GetViewer().isUnrestricted)
                record->owner = mUser.Number();
            record->id = kNoEntry;
            record->id = table.Insert(*record);
        }
        // One note covers the batch. `added` is set in the loop's step, so a batch that fails on
        // its first record leaves it false.
        if (added)
            mCatalog->Log().NoteEverything();
        return Status::Ok;
    };

    Status status = Status::Ok;
    mStore->WithLargeCache([&] { status = Change(addAll); });
    // An announcement already due goes out even if this batch failed or added nothing.
    if ((added && !Failed(status)) || mAnnouncementDue)
        Announce(nullptr);
    return status;
}

Status MNDatabase::LinkEntries(EntryId one, EntryId other)
{
    return SetLink(one, other, true);
}

Status MNDatabase::UnlinkEntries(EntryId one, EntryId other)
{
    return SetLink(one, other, false);
}

// A link is two rows, one for each direction: joining 5 and 9 stores (5, 9) and (9, 5). Links can
// therefore search by `entry` alone, and unlinking has to delete both rows.
Status MNDatabase::SetLink(EntryId one, EntryId other, bool linked)
{
    if (one == other)
        return Status::BadArgument;
    return Change([&] {
        const Viewer& viewer = mCatalog->GetViewer();
        for (const EntryId id : {one, other}) {
            const std::optional<StoredEntry> stored = EntryTable(*mStore).Find(id, ReadParts::Summary);
            // Unlinking from an entry that no longer exists counts as done.
            if (!stored)
                return linked ? Status::NotFound : Status::Ok;
            // Linking asks for the general right to write and for sight of both entries, not for
            // the right to modify them.
            if (!viewer.mayWrite || !viewer.CanView(stored->record))
                return Status::NoRights;
        }
        mStore->Execute(linked ? "INSERT OR IGNORE INTO links VALUES(?1, ?2), (?2, ?1)"
                               : "DELETE FROM links WHERE (entry = ?1 AND other = ?2) OR (entry = ?2 AND other = ?1)",
                        one, other);
        return Status::Ok;
    });
}

// A failed look yields an empty set, which the caller cannot tell from having no such entries.
MNEntrySet MNDatabase::EntriesOfKind(EntryKind kind)
{
    MNEntrySet entries;
    const Status status = Look([&] {
        entries = mCatalog->OfKind(kind);
        entries.Subtract(mCatalog->Hidden());
        return Status::Ok;
    });
    return Failed(status) ? MNEntrySet() : entries;
}

// Gives each series whose date the new quarters have made impossible its next occurrence. Inside a write.
void MNDatabase::MoveQuarterlyEntries()
{
    mCatalog->Log().CatchUp();
    EntryTable table(*mStore);
    // Walks a copy, so that noting changes inside the loop cannot disturb the set being iterated.
    for (const EntryId id : MNEntrySet(mCatalog->OfKind(EntryKind::Recurring))) {
        const std::optional<StoredEntry> stored = table.Find(id, ReadParts::All);
        if (!stored || stored->record.recurrence.OccursOn(stored->record.date, Calendar()))
            continue;
        // A held entry is moved by its holder's write, which a change behind its back would refuse.
        const RecordLock lock = Lock(LockOf(id), LockMode::Exclusive);
        if (!lock)
            continue;
        EntryRecord record = stored->record;
        // The stored date no longer fits the rule, so settling moves it to the next occurrence
        // from now. A series with none left loses its date and its recurrence.
        SettleRecord(record, RvosGetNow(), Calendar());
        table.Update(stored->record, record);
        mCatalog->Log().Note(id);
        Announce(nullptr);
    }
}
