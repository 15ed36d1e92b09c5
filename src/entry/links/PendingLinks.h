// What an editor's link lists have been told to do. None of it reaches the database before Apply.
#pragma once

#include "rvdb/EntryTypes.h"

#include <set>
#include <vector>

class MNDatabase;
class MNEntrySet;

class PendingLinks
{
public:
    void Link(EntryId other);
    void Unlink(EntryId other);
    /// Unlinks the entry, and then deletes it.
    void Delete(EntryId other);

    /// The stored links and then the new ones, each once, without those to be broken.
    std::vector<EntryId> Resulting(const MNEntrySet& stored) const;

    /// Carries everything out for `source` and forgets it. An entry that is not stored gets no links. Failures are
    /// reported, and the views are told of deletions.
    void Apply(MNDatabase& database, EntryId source);

private:
    std::vector<EntryId> mLinks;
    std::set<EntryId> mUnlinks;
    std::set<EntryId> mDeletions;
};
