/*
 * Holds the criteria of a search and its result for one database. Changing the criteria leaves the
 * result as it is until Collect runs; of the ways to bring back older criteria, ApplyLastSearch
 * collects at once and LoadSearch does not. The last search is kept in the database object, and
 * saved ones are rows under the user's name.
 */
#include "rvdb/AccessMgr.h"

#include "rvdb/Database.h"
#include "rvdb/search/SearchResult.h"
#include "rvdb/store/Store.h"

MNAccessMgr::MNAccessMgr(MNDatabase& database) : mDatabase(database), mResult(std::make_unique<SearchResult>(database))
{
}

MNAccessMgr::~MNAccessMgr() = default;

// Resets everything but the query.
void MNAccessMgr::ClearSearch()
{
    SearchCriteria any;
    any.query = mCriteria.query;
    mCriteria = any;
}

Status MNAccessMgr::Collect(RVTaskFeedbackProtocol& feedback)
{
    const TaskScope task(feedback);
    return mResult->Collect(mCriteria, feedback);
}

// The reference is to the result's own set, or to a shared empty one when the look fails, so a
// failure reads as no entries.
const MNEntrySet& MNAccessMgr::Entries()
{
    static const MNEntrySet kNothing;
    const MNEntrySet* entries = &kNothing;
    const Status status = mResult->Look([&] { entries = &mResult->Visible(); });
    return Failed(status) ? kNothing : *entries;
}

// A failed look counts as not admitted.
bool MNAccessMgr::Admits(const EntryRecord& record)
{
    bool admits = false;
    return !Failed(mResult->Look([&] { admits = mResult->Admits(record); })) && admits;
}

void MNAccessMgr::SetEntries(MNEntrySet entries)
{
    mResult->Fix(std::move(entries));
}

void MNAccessMgr::RemoveEntry(EntryId id)
{
    // A copy, because Entries gives only a const reference to a set owned elsewhere.
    MNEntrySet entries = Entries();
    entries.Remove(id);
    SetEntries(std::move(entries));
}

void MNAccessMgr::RememberSearch() const
{
    // Copies the criteria, so later changes here do not alter the remembered search.
    mDatabase.mLastSearch = std::make_unique<SearchCriteria>(mCriteria);
}

bool MNAccessMgr::HasLastSearch() const
{
    return mDatabase.mLastSearch != nullptr;
}

Status MNAccessMgr::ApplyLastSearch(RVTaskFeedbackProtocol& feedback)
{
    if (!HasLastSearch())
        return Status::NotFound;
    mCriteria = *mDatabase.mLastSearch;
    return Collect(feedback);
}

Status MNAccessMgr::SaveSearch(const QString& name) const
{
    Store& store = mDatabase.GetStore();
    return store.Write([&] {
        store.Execute("INSERT OR REPLACE INTO saved_searches VALUES(?, ?, ?)", mDatabase.User().Name(), name,
                      QString::fromUtf8(mCriteria.ToJson()));
    });
}

Status MNAccessMgr::LoadSearch(const QString& name)
{
    Store& store = mDatabase.GetStore();
    return store.Read([&] {
        SqlQuery row = store.Query("SELECT criteria FROM saved_searches WHERE login = ? AND name = ?",
                                   mDatabase.User().Name(), name);
        if (!row.Step())
            return Status::NotFound;
        const std::optional<SearchCriteria> saved = SearchCriteria::FromJson(row.Blob(0));
        // Text that cannot be read leaves the current criteria in place and is reported as
        // Damaged.
        mCriteria = saved.value_or(mCriteria);
        return saved ? Status::Ok : Status::Damaged;
    });
}

Status MNAccessMgr::DeleteSavedSearch(MNDatabase& database, const QString& name)
{
    Store& store = database.GetStore();
    return store.Write([&] {
        store.Execute("DELETE FROM saved_searches WHERE login = ? AND name = ?", database.User().Name(), name);
    });
}
