// Keeps the user's alarm file in step with the entries of the open database. It compares, and does not rely on being
// told, so it makes up for a crash between the two writes, and for what other users changed. Private to rvdb.
#pragma once

#include "rvdb/schedule/AlarmFile.h"

#include <optional>
#include <vector>

class MNDatabase;

class AlarmKeeper
{
public:
    explicit AlarmKeeper(MNDatabase& database) : mDatabase(database) {}

    /// For a database that was just opened. Always tells the listener of the next alarm.
    void Start();
    /// Outside any transaction, after a commit. `only` is the one entry that may have changed.
    void Update(std::optional<EntryId> only = {});

private:
    using Updates = std::vector<RVAlarmFile::Update>;

    Updates FindUpdates(std::optional<EntryId> only);
    std::optional<AlarmRecord> AlarmOf(EntryId id);
    Status Apply(const Updates& updates);

    MNDatabase& mDatabase;
    RVAlarmFile::Stamps mSeen;
    bool mHasComplained = false;
};
