/*
 * Applies a whole search in two ways: Admits tests one record in memory, and Collect builds the
 * set of entries that match. Collect begins with the hits of the key phrase, or with all entries
 * when there is none, and narrows them by kind, categories and assignees. The custom query comes
 * last, so that its scan has the fewest entries to read. A new condition has to go into both ways,
 * or they will disagree.
 */
#include "rvdb/search/SearchFilter.h"

#include "rvdb/Database.h"
#include "rvdb/index/Catalog.h"
#include "rvdb/search/FieldScan.h"
#include "rvdb/store/FieldValues.h"

#include <limits>

namespace {

// A shift by a negative count or by the full width is undefined, so bits out of range count as not
// set.
bool HasBit(unsigned mask, int bit)
{
    return bit >= 0 && bit < std::numeric_limits<unsigned>::digits && (mask >> bit & 1) != 0;
}

} // namespace

SearchFilter::SearchFilter(MNDatabase& database, const SearchCriteria& criteria)
    : mCriteria(criteria),
      mCategories(database, WhoCatSort::Category, criteria.categories),
      mAssignees(database, WhoCatSort::Assignee, criteria.assignees)
{
    // A form that is filled but switched off makes no matcher and so filters nothing.
    if (criteria.customSearch)
        mQuery.emplace(criteria.query);
}

bool SearchFilter::Admits(const EntryRecord& record) const
{
    return AdmitsKind(record) && mCategories.Admits(record) && mAssignees.Admits(record) &&
           (!mQuery || mQuery->Matches(record)) && mCriteria.keyPhrase.TestEntry(record);
}

bool SearchFilter::AdmitsKind(const EntryRecord& record) const
{
    if (!HasBit(mCriteria.entryTypeMask, static_cast<int>(record.type)))
        return false;
    switch (record.type) {
    case EntryType::PhoneCall:
        return HasBit(mCriteria.callStatusMask, record.call.status);
    case EntryType::Expense:
        // The "any" mask is tested first, so that an expense type that has no bit, such as -1,
        // still passes.
        return mCriteria.expenseTypeMask == SearchCriteria::kAnyExpenseType ||
               HasBit(mCriteria.expenseTypeMask, record.other.expenseType);
    case EntryType::Task:
        return record.other.priority >= mCriteria.priorityFrom &&
               (mCriteria.priorityTo == SearchCriteria::kAnyPriority || record.other.priority <= mCriteria.priorityTo);
    default:
        return true;
    }
}

Status SearchFilter::Collect(MNDatabase& database, MNEntrySet& entries, RVTaskFeedbackProtocol& feedback)
{
    // The search stores its hits in the phrase, which is why Collect changes the filter and needs
    // a reference, not a copy.
    MNKeyPhrase& phrase = mCriteria.keyPhrase;
    Status status = phrase.IsActive() ? phrase.Search(database, feedback) : Status::Ok;
    if (Failed(status))
        return status;

    // The set is built and narrowed within one Look, after the phrase search has ended its own.
    status = database.Look([&] {
        entries = phrase.IsActive() ? phrase.Results() : database.Catalog().OfKind(EntryKind::Any);
        NarrowByKind(database, entries);
        mCategories.Narrow(database.GetStore(), entries);
        mAssignees.Narrow(database.GetStore(), entries);
        return Status::Ok;
    });
    return !Failed(status) && mQuery ? NarrowByQuery(database, entries, feedback) : status;
}

void SearchFilter::NarrowByKind(MNDatabase& database, MNEntrySet& entries) const
{
    for (int type = 0; type < kStoredEntryTypes; ++type) {
        if (!HasBit(mCriteria.entryTypeMask, type))
            entries.Subtract(database.Catalog().OfKind(KindOf(static_cast<EntryType>(type))));
    }

    // A probe, not a real entry: `narrow` sets the type and the one field that AdmitsKind reads
    // for it, so the rule is not repeated in SQL.
    EntryRecord record;
    const auto narrow = [&](EntryType type, const std::string& column, int& field) {
        record.type = type;
        const std::string sql = "SELECT id, " + column + " FROM entries WHERE type = " + std::to_string(ToStored(type));
        for (SqlQuery row = database.GetStore().Query(sql); row.Step();) {
            field = row.Int(1);
            if (!AdmitsKind(record))
                entries.Remove(row.Int(0));
        }
    };
    if (mCriteria.callStatusMask != SearchCriteria::kAnyCallStatus)
        narrow(EntryType::PhoneCall, "call_status", record.call.status);
    narrow(EntryType::Expense, "expense_type", record.other.expenseType);
    narrow(EntryType::Task, "priority", record.other.priority);
}

Status SearchFilter::NarrowByQuery(MNDatabase& database, MNEntrySet& entries, RVTaskFeedbackProtocol& feedback) const
{
    EntryRecord record;
    const auto matches = [&] { return mQuery->Matches(record); };
    // The scan fills this very record, which the field pointers and `matches` both refer to.
    const FieldTest test{record, mQuery->FieldsOf(record), matches};
    // A known beginning of the last name limits the scan to that part of the name keys.
    const QString prefix = mQuery->LastNamePrefix();
    return prefix.isEmpty() ? NarrowByScan(database, entries, test, feedback)
                            : NarrowByNamePrefix(database, entries, prefix, test, feedback);
}
