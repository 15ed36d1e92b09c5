/*
 * Keeps the result of a search current while entries change. Collect runs the search and notes the
 * version of the change log it began from, and CatchUp later retests just the entries logged
 * since. Look does the caller's work once that has succeeded, and searches again when too much has
 * changed. A set given to Fix is not retested. Visible and Admits apply the viewer's rights on
 * top.
 */
#include "rvdb/search/SearchResult.h"

#include "rvdb/Database.h"
#include "rvdb/index/Catalog.h"
#include "rvdb/store/EntryTable.h"

namespace {

constexpr std::size_t kMaxRetests = 4096;

} // namespace

Status SearchResult::Collect(const SearchCriteria& criteria, RVTaskFeedbackProtocol& feedback)
{
    // What changes while the search runs is tested again by the next CatchUp.
    SearchFilter filter;
    ChangeLog::Version version = ChangeLog::kNever;
    // Filter and version are taken in one Look, before any entry is collected, so no later change
    // can slip between them.
    Status status = mDatabase.Look([&] {
        filter = SearchFilter(mDatabase, criteria);
        version = mDatabase.Catalog().Log().Current();
        return Status::Ok;
    });
    // Stays without a value when nothing restricts the search, which means that all entries match.
    std::optional<MNEntrySet> matching;
    if (!Failed(status) && filter.Restricts())
        status = filter.Collect(mDatabase, matching.emplace(), feedback);
    if (Failed(status))
        return status;

    // Replaced only after success, so a failed search leaves the former result in use.
    mFilter = std::move(filter);
    mMatching = std::move(matching);
    mVersion = version;
    mIsFixed = false;
    ++mReplacements;
    return Status::Ok;
}

void SearchResult::Fix(MNEntrySet entries)
{
    mMatching = std::move(entries);
    mIsFixed = true;
    ++mReplacements;
}

Status SearchResult::Look(const std::function<void()>& work)
{
    bool isDone = false;
    const auto attempt = [&] {
        isDone = CatchUp();
        if (isDone)
            work();
        return Status::Ok;
    };
    // Collect and the attempt are separate steps here, so writes may come between them; within an
    // outer Look they may not.
    const auto searchAgain = [&] {
        const Status status = Collect(mFilter.Criteria(), SilentFeedback());
        return Failed(status) ? status : mDatabase.Look(attempt);
    };

    Status status = mDatabase.Look(attempt);
    if (!Failed(status) && !isDone)
        status = searchAgain();
    // Other users' writes have overtaken the search: this time they wait for it.
    if (!Failed(status) && !isDone)
        status = mDatabase.Look(searchAgain);
    return status;
}

// False when too much has changed, so that the search must be run again.
bool SearchResult::CatchUp()
{
    const ChangeLog& log = mDatabase.Catalog().Log();
    if (mIsFixed || mVersion == log.Current())
        return true;
    const auto changed = log.Since(mVersion, kMaxRetests);
    if (!changed)
        return false;

    if (mMatching) {
        for (const EntryId entry : *changed) {
            // An entry that has been deleted is not found, and so leaves the set.
            const std::optional<StoredEntry> stored = EntryTable(mDatabase.GetStore()).Find(entry, ReadParts::All);
            mMatching->SetMember(entry, stored && mFilter.Admits(stored->record));
        }
    }
    mVersion = log.Current();
    return true;
}

const MNEntrySet& SearchResult::Visible()
{
    EntryCatalog& catalog = mDatabase.Catalog();
    const std::int64_t generation = Generation(catalog.Log().Current());
    if (generation != mVisibleGeneration) {
        mVisible = mMatching ? *mMatching : catalog.OfKind(EntryKind::Any);
        // CatchUp does not take deleted entries out of a fixed set, so they are dropped here.
        if (mIsFixed)
            mVisible.Intersect(catalog.OfKind(EntryKind::Any));
        mVisible.Subtract(catalog.Hidden());
        mVisibleGeneration = generation;
    }
    return mVisible;
}

bool SearchResult::Admits(const EntryRecord& record) const
{
    // A fixed result goes by the record's id alone; otherwise the record is tested as passed in,
    // whatever is stored.
    return mDatabase.Catalog().GetViewer().CanView(record) &&
           (mIsFixed ? mMatching->Contains(record.id) : mFilter.Admits(record));
}
