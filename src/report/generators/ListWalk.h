// Which entries each list report prints, in which order, and which of their dates a date range applies to.
#pragma once

#include "report/params/ReportParams.h"
#include "rvdb/Collector.h"

/// Reads the entries of a list report one after the other, leaving out those outside its date range.
class ListWalk
{
public:
    /// It completes the date range of `params` for the reports that always have one.
    ListWalk(ReportParams& params, ReadParts parts);

    /// False at the end, and after a failure, which GetStatus then names.
    bool Next(MNEntry& entry);
    Status GetStatus() const { return mCollector.GetStatus(); }

private:
    struct Route
    {
        IndexId index;
        std::optional<EntryKind> kind;
        bool backward = false;
        bool inDateOrder = false; ///< so that the first entry past the range ends the walk
        MNKey start;              ///< of a forward walk
        bool admitsNothing = false;
    };

    static Route RouteOf(ReportParams& params);
    bool Step(MNEntry& entry);
    un_date_time RangeDateOf(const EntryRecord& record) const;

    const ReportParams& mParams;
    const Route mRoute;
    const ReadParts mParts;
    MNEntryCollector mCollector;
    bool mStarted = false;
};
