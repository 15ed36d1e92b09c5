// A listener that counts what it is told and answers what the test has put in it.
#pragma once

#include "rvdb/DatabaseOptions.h"
#include "rvdb/Listener.h"

#include <functional>

struct RecordingListener : RVDBListener
{
    void Broadcast_DetermineRefreshStatus(const MNEntry*) override { ++refreshes; }
    void Broadcast_UpdateDbName(const QString& name) override { databaseName = name; }

    bool Query_GetPassword(const QString&, const VerifyPassword& verifier) override
    {
        whileAsking();
        return verifier.Accepts(password);
    }

    std::optional<OccurrenceChoice> Query_DeleteHowManyOcc(const MNEntry&, un_date_time) override
    {
        whileAsking();
        return occurrences;
    }

    int refreshes = 0;
    QString databaseName;
    QString password;
    std::optional<OccurrenceChoice> occurrences;
    std::function<void()> whileAsking = [] {};
};
