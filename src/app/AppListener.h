// The program's side of the storage engine's notices and questions.
#pragma once

#include "rvdb/Listener.h"

// Declarations are enough for the two references, and App.h itself includes this header.
class AlarmWatcher;
class MNApp;

class RVAPPListener final : public RVDBListener
{
public:
    // Only stores the references, as MNApp is still under construction when it creates its
    // listener. Both objects must outlive this one; MNApp declares its watcher before the
    // listener, so the watcher is destroyed after it.
    RVAPPListener(MNApp& app, AlarmWatcher& alarms) : mApp(app), mAlarms(alarms) {}

    void Broadcast_DetermineRefreshStatus(const MNEntry* entry) override;
    void Broadcast_UpdateDbName(const QString& name) override;
    void Broadcast_UpdateWhoCatBit(WhoCatKind kind, int item) override;
    void Broadcast_UpdateNextAlarm(un_date_time due) override;

    bool Query_GetPassword(const QString& database, const VerifyPassword& verifier) override;
    std::optional<OccurrenceChoice> Query_DeleteHowManyOcc(const MNEntry& entry, un_date_time occurrence) override;
    std::optional<un_date_time> Query_WorkingDate() override;
    std::optional<QString> Query_GetSalvageEntryFileName() override;
    QString Query_CountryString() override;

private:
    MNApp& mApp;
    AlarmWatcher& mAlarms;
};
