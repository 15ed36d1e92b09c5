// The search of one view, report or export: its criteria, and the set of entries that meet them.
//
// Change Criteria() at will; nothing happens until Collect. From then on the set follows every
// write and deletion, by anyone, on its own. Entries that the user may not view are never in it.
// A new manager holds all entries. It stays good when its database is closed and opened again.
#pragma once

#include "rvdb/EntrySet.h"
#include "rvdb/SearchCriteria.h"
#include "rvos/Status.h"
#include "rvos/TaskFeedback.h"

#include <QString>

#include <cstdint>
#include <memory>

class MNDatabase;
class SearchResult;

class MNAccessMgr
{
public:
    explicit MNAccessMgr(MNDatabase& database);
    MNAccessMgr(const MNAccessMgr&) = delete;
    MNAccessMgr& operator=(const MNAccessMgr&) = delete;
    virtual ~MNAccessMgr();

    MNDatabase& Database() const { return mDatabase; }
    SearchCriteria& Criteria() { return mCriteria; }
    const SearchCriteria& Criteria() const { return mCriteria; }
    /// Resets the criteria to "any"; the texts of the custom search form are kept.
    void ClearSearch();
    void CopyCriteriaTo(MNAccessMgr& other) const { other.mCriteria = mCriteria; }

    /// Makes the set that of the criteria. When it is cancelled or fails, the set stays as it was.
    Status Collect(RVTaskFeedbackProtocol& feedback = SilentFeedback());

    const MNEntrySet& Entries();
    int GetCount() { return Entries().Count(); }
    /// Whether the collected search admits this record, which must hold all its notes.
    bool Admits(const EntryRecord& record);

    /// Until the next Collect the set is exactly these entries, less any that get deleted.
    void SetEntries(MNEntrySet entries);
    void RemoveEntry(EntryId id); ///< the same, for the present set without this entry

    /// The last search is shared by all managers of the database.
    void RememberSearch() const;
    bool HasLastSearch() const;
    Status ApplyLastSearch(RVTaskFeedbackProtocol& feedback = SilentFeedback());

    /// Saved searches are the user's own and are kept in the database. Loading does not collect;
    /// it answers NotFound for an unknown name.
    Status SaveSearch(const QString& name) const;
    Status LoadSearch(const QString& name);
    static Status DeleteSavedSearch(MNDatabase& database, const QString& name);

private:
    friend class MNEntryCollector;

    MNDatabase& mDatabase;
    SearchCriteria mCriteria;
    std::unique_ptr<SearchResult> mResult;
};
