// The changes to an entry's links that wait until its editor is done with it, for a new entry has no id before that.
#pragma once

#include "rvdb/EntrySet.h"
#include "rvdb/EntryTypes.h"

#include <vector>

class MNDatabase;

class PendingLinks
{
public:
    void Link(EntryId other);
    void Unlink(EntryId other);
    /// Unlinks the entry and deletes it.
    void Delete(EntryId other);

    /// The links as they will be: the stored ones, then the new ones, each once, without those that were broken.
    std::vector<EntryId> AppliedTo(const MNEntrySet& stored) const;

    /// Carries everything out and forgets it; an entry that is not stored gets no links. Failures are reported.
    void Apply(MNDatabase& database, EntryId entry);

private:
    std::vector<EntryId> mLinks;
    MNEntrySet mUnlinks;
    MNEntrySet mDeletes;
};
