/*
 * Collects the links, unlinks and deletions chosen in an editor and carries them out together once
 * the entry's id is known. Until then AppliedTo merges them with the stored links for display.
 * Apply empties the object first, then links, unlinks and finally deletes.
 */
#include "entry/PendingLinks.h"

#include "entry/EntryActions.h"
#include "res/Strings.h"
#include "res/ids/EntryEditor.h"
#include "rvdb/Database.h"
#include "rvdb/Entry.h"
#include "rvos/Errors.h"
#include "workspace/Workspace.h"

#include <algorithm>
#include <utility>

namespace {

/// Either entry may have been deleted meanwhile, which leaves nothing to link.
void CheckLinking(Status status)
{
    if (status != Status::NotFound)
        Check(status, LoadString(Str::ChangingLinks));
}

void DeleteEntries(MNDatabase& database, const MNEntrySet& ids)
{
    int failures = 0;
    for (const EntryId id : ids) {
        MNEntry entry(database);
        Status status = ReadForChange(entry, id);
        if (!Failed(status))
            status = entry.Delete();
        // An entry already gone or a cancelled deletion is no failure. The rest are counted and
        // reported in one message.
        if (Failed(status) && status != Status::NotFound && status != Status::Cancelled)
            ++failures;
    }

    WorkspaceFrame& frame = Workspace::Current().Frame();
    if (failures > 0)
        frame.FailureMsg(EntryAction::Delete, failures);
    frame.DetermineRefreshStatus(nullptr);
}

} // namespace

void PendingLinks::Link(EntryId other)
{
    if (other > kNoEntry && std::ranges::count(mLinks, other) == 0)
        mLinks.push_back(other);
}

void PendingLinks::Unlink(EntryId other)
{
    mUnlinks.Add(other);
}

void PendingLinks::Delete(EntryId other)
{
    Unlink(other);
    mDeletes.Add(other);
}

std::vector<EntryId> PendingLinks::AppliedTo(const MNEntrySet& stored) const
{
    std::vector<EntryId> ids;
    for (const EntryId id : stored)
        ids.push_back(id);
    std::ranges::copy_if(mLinks, std::back_inserter(ids), [&](EntryId id) { return !stored.Contains(id); });
    // Unlinking wins, whatever the order of the calls. Stored 3 and 5, new 5 and 8, and unlinked 3
    // give 5 and 8.
    std::erase_if(ids, [this](EntryId id) { return mUnlinks.Contains(id); });
    return ids;
}

void PendingLinks::Apply(MNDatabase& database, EntryId entry)
{
    // Taking the work out first means that a second call finds nothing to repeat.
    const PendingLinks work = std::exchange(*this, {});
    if (!database.IsOpen())
        return;

    if (entry > kNoEntry) {
        // An empty stored set leaves just the new links that were not broken again.
        for (const EntryId other : work.AppliedTo({}))
            CheckLinking(database.LinkEntries(entry, other));
        for (const EntryId other : work.mUnlinks)
            CheckLinking(database.UnlinkEntries(entry, other));
    }
    // Stands outside the test above, so deletions are carried out even for an entry that was never
    // stored.
    if (work.mDeletes.Count() > 0)
        DeleteEntries(database, work.mDeletes);
}
