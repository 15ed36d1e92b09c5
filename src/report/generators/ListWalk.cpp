/*
 * Turns the parameters of a list report into a route through one database index and reads the
 * entries along it. RouteOf picks the index, the kind, the direction and the starting key once, at
 * construction. Each call of Next then takes steps until an entry lies within the date range, if
 * there is one. Step starts the collector on its first call and moves it on afterwards.
 */
#include "report/generators/ListWalk.h"

#include "report/Report.h"

#include <utility>

namespace {

// Calls and expenses come in two kinds, of which `include` asks for one or both.
std::optional<EntryKind> IncludedKind(int include, EntryKind first, EntryKind second, EntryType both)
{
    const bool wantsFirst = (include & (Include::Incoming | Include::Both)) != 0;
    const bool wantsSecond = (include & (Include::Outgoing | Include::Both)) != 0;
    // Both wanted gives the kind that covers the two, and neither gives no kind at all, which the
    // route turns into an empty list.
    if (wantsFirst == wantsSecond)
        return wantsFirst ? std::optional(KindOf(both)) : std::nullopt;
    return wantsFirst ? first : second;
}

EntryKind MessageKind(int include)
{
    // Compared as a whole value, not bit by bit: whatever is neither Both nor Outgoing means
    // unread messages.
    return include == Include::Both       ? EntryKind::ReadMessages
           : include == Include::Outgoing ? EntryKind::OutgoingMessages
                                          : EntryKind::UnreadMessages;
}

} // namespace

// The order of the members matters: RouteOf runs before the collector is built from its result. It
// also writes the dates into `params`, which mParams refers to, so Next sees the completed range.
ListWalk::ListWalk(ReportParams& params, ReadParts parts)
    : mParams(params), mRoute(RouteOf(params)), mParts(parts), mCollector(mRoute.index, params.accessMgr, mRoute.kind)
{
}

ListWalk::Route ListWalk::RouteOf(ReportParams& params)
{
    const bool byDate = params.sortBy == SortBy::DateDue;
    Route newestFirst{.index = IndexId::Modified, .backward = true};
    // An empty kind by itself sets no limit, as in newestFirst, so admitsNothing has to say that
    // no kind was asked for. Backward routes leave inDateOrder false, since they meet the latest
    // dates first and the stop in Next would end them too early.
    const auto latestOfKind = [](IndexId index, std::optional<EntryKind> kind) {
        return Route{.index = index, .kind = kind, .backward = true, .admitsNothing = !kind};
    };

    switch (params.Type()) {
    case ReportType::ScheduleList:
        // Without a range of its own the schedule covers a month: from 10 March it runs to 10
        // April.
        if (params.whichEntries != WhichEntries::DateRange) {
            params.dateTo = params.dateFrom;
            RvosAddToDate(params.dateTo, 1, DateUnit::Month);
        }
        return {.index = IndexId::Schedule, .inDateOrder = true, .start = MNKey::FromDate(params.dateFrom)};
    case ReportType::TaskList:
        if (params.include & Include::Finished)
            return {.index = IndexId::FinishedTasks, .backward = true};
        return {.index = IndexId::OpenTasks, .inDateOrder = true};
    case ReportType::NotesList:
        return {.index = byDate ? IndexId::NoteDate : IndexId::NotePosition, .inDateOrder = byDate};
    case ReportType::MessagesList:
        if (params.whichEntries == WhichEntries::Selected)
            return newestFirst;
        return latestOfKind(IndexId::Messages, MessageKind(params.include));
    case ReportType::Timeline:
    case ReportType::GlobalList:
        if (!byDate)
            return newestFirst;
        // With Selected, Next tests no dates; the widest range only puts the starting key at the
        // earliest year.
        if (params.whichEntries == WhichEntries::Selected) {
            params.dateFrom = {kFirstYear, 1, 1, 0};
            params.dateTo = {kLastYear, 12, 31, kMinutesPerDay};
        }
        // The global list's range is one of changes, which the order by date says nothing about.
        return {.index = IndexId::Date,
                .inDateOrder = params.Type() == ReportType::Timeline,
                .start = MNKey::FromDate(params.dateFrom)};
    case ReportType::PhoneLog:
        return latestOfKind(IndexId::CallDate, IncludedKind(params.include, EntryKind::IncomingCalls,
                                                            EntryKind::OutgoingCalls, EntryType::PhoneCall));
    case ReportType::Expenses:
        return latestOfKind(IndexId::Date, IncludedKind(params.include, EntryKind::UnsubmittedExpenses,
                                                        EntryKind::SubmittedExpenses, EntryType::Expense));
    default:
        return {.index = AddressIndexOf(params.sortBy), .inDateOrder = byDate};
    }
}

bool ListWalk::Next(MNEntry& entry)
{
    const bool hasRange = mParams.whichEntries == WhichEntries::DateRange || mParams.Type() == ReportType::ScheduleList;
    while (Step(entry)) {
        const un_date_time date = RangeDateOf(entry.Record());
        if (!hasRange || mParams.IsInDateRange(date))
            return true;
        // An entry outside the range is skipped, but in date order one later than dateTo ends the
        // walk, because those after it are no earlier.
        if (mRoute.inDateOrder && RvosCompareDates(date, mParams.dateTo) > 0)
            break;
    }
    return false;
}

bool ListWalk::Step(MNEntry& entry)
{
    if (mRoute.admitsNothing)
        return false;
    // The exchange answers false only on the first call, which positions the collector; later
    // calls move on from there.
    if (std::exchange(mStarted, true))
        return mRoute.backward ? mCollector.Previous(entry) : mCollector.Next(entry);
    return mRoute.backward ? mCollector.Last(entry, MNKey::Highest(), mParts)
                           : mCollector.First(entry, mRoute.start, mParts);
}

un_date_time ListWalk::RangeDateOf(const EntryRecord& record) const
{
    // Asked by index, because the task list report covers both open and finished tasks and only
    // the finished ones go by this date.
    if (mRoute.index == IndexId::FinishedTasks)
        return record.other.until;
    if (mParams.Type() == ReportType::MessagesList)
        return record.created;
    return mParams.Type() == ReportType::GlobalList ? record.modified : record.date;
}
