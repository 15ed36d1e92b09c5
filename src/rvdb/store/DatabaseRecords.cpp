// MNDatabase: what it holds besides its entries, and the user's alarms.
#include "rvdb/Database.h"
#include "rvdb/Entry.h"
#include "rvdb/Listener.h"
#include "rvdb/index/Catalog.h"
#include "rvdb/schedule/AlarmFile.h"
#include "rvdb/store/Store.h"

Status MNDatabase::LoadLabels()
{
    return mStore->Read([this] {
        // The first list that fails to load ends the work, and the address formats are then not
        // loaded either.
        for (RVGenericRecord* labels : std::array<RVGenericRecord*, 3>{&mCustomFields, &mCallStatus, &mExpenseTypes}) {
            if (const Status status = labels->Read(); Failed(status))
                return status;
        }
        return mAddressFormats.Load(*this);
    });
}

void MNDatabase::ForgetRecords()
{
    mWhoCat.Clear();
    // Fresh objects take the place of the old, so that no label of the closed database shows up in
    // the next.
    mCustomFields = MNCustomFields(*this);
    mCallStatus = MNCallStatus(*this);
    mExpenseTypes = MNExpenseType(*this);
    mAddressFormats = {};
    mNewItems.clear();
}

Status MNDatabase::ChangeHeader(const std::function<Status()>& work)
{
    bool reachesEntries = false; // as when groups, and with them searches, rights and alarms, have changed
    const Status status = Change([&] {
        // The log's version before and after the work, LoadHeader included, shows whether entries
        // were affected; only then does Announce run below.
        const ChangeLog::Version before = mCatalog->Log().Current();
        const Status done = work();
        if (!Failed(done))
            LoadHeader();
        reachesEntries = mCatalog->Log().Current() != before;
        return done;
    });
    if (Failed(status))
        GetVersion(); // brings back what is stored
    else if (reachesEntries)
        Announce(nullptr);
    return status;
}

void MNDatabase::AnnounceItem(WhoCatId item)
{
    // During a write the item is only noted, for the write may yet fail. Outside one it is
    // announced at once, provided mWhoCat still has it.
    if (mStore->IsWriting()) {
        mNewItems.push_back(item);
        mAnnouncementDue = true;
    } else if (mWhoCat.Find(item)) {
        mListener.Broadcast_UpdateWhoCatBit(item.kind, item.number);
    }
}

QString MNDatabase::AlarmFilePath() const
{
    return IsOpen() ? RVAlarmFile::PathOf(mOpenPath, mUser.Name()) : QString();
}

bool MNDatabase::IsAlarmStillDue(const AlarmRecord& alarm)
{
    // An alarm of another database, or any alarm while none is open, cannot be judged here and so
    // counts as due.
    if (!IsOpen() || alarm.database.compare(mOpenName, Qt::CaseInsensitive) != 0)
        return true;
    MNEntry entry(*this);
    const Status status = entry.Read(alarm.entry, ReadParts::Summary);
    if (Failed(status))
        return status != Status::NotFound; // better an alarm too many than one missed

    const EntryRecord& record = entry.Record();
    // A recurring entry is asked whether it occurs at the scheduled time. Any other must still
    // have exactly that alarm, so one that was moved is no longer due at its old time.
    return entry.CanView() && record.HasAlarm() &&
           (record.IsRecurring() ? record.recurrence.OccursOn(alarm.scheduled, Calendar())
                                 : record.alarm == alarm.scheduled);
}
