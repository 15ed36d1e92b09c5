/*
 * Keeps the user's alarm file in step with the entries of the open database. Start loads the
 * stamps that the file holds into mSeen, and Update compares them with stamps computed from the
 * entries, so only what differs is written. Apply opens the file for the length of one call and
 * changes mSeen after the write has succeeded, so a failed update is found again by the next one.
 * Whenever the file may have changed, listeners are told the next due time.
 */
#include "rvdb/schedule/AlarmKeeper.h"

#include "res/Strings.h"
#include "res/ids/Records.h"
#include "rvdb/Database.h"
#include "rvdb/Entry.h"
#include "rvdb/Listener.h"
#include "rvdb/format/NameFormat.h"
#include "rvdb/store/Store.h"
#include "rvos/Errors.h"
#include "rvos/Text.h"

#include <QFile>

#include <limits>
#include <utility>

namespace {

// The condition is that of the index `entries_with_alarm`.
constexpr auto kStampsQuery = "SELECT id, (revision << 33) + modified + alarm FROM entries "
                              "INDEXED BY entries_with_alarm WHERE alarm & 2047 <> 2047 AND id BETWEEN ? AND ?";

// The 16 bits of the checksum land in bits 47 to 62, just below the sign.
constexpr int kGroupsShift = 47;

QString AlarmText(const EntryRecord& record)
{
    QString text = RvdbFormatEntryTitle(record);
    // A note that merely repeats the title is left out. "Call Bob" with the note "about lunch"
    // gives "Call Bob: about lunch", cut to the length of the field.
    if (const QString note = record.notes.FirstLine(); !note.isEmpty() && note != text)
        text += ": " + note;
    return RvosCopyField(text, AlarmRecord::kMaxText);
}

// Another program's file may have the name of an alarm file.
bool IsSqliteFile(const QString& path)
{
    constexpr QByteArrayView kSignature = "SQLite format 3";
    QFile file(path);
    // A file that is shorter or cannot be opened does not match, and so is not deleted by Start.
    return file.open(QIODevice::ReadOnly) && file.read(kSignature.size()) == kSignature;
}

} // namespace

void AlarmKeeper::Start()
{
    mSeen.clear();
    mHasComplained = false;
    const QString path = mDatabase.AlarmFilePath();
    RVAlarmFile file;
    Status status = file.Open(path);
    if (!Failed(status))
        status = file.ReadStamps(mDatabase.OpenName(), mSeen); // what cannot be read is written again
    // Both conditions are needed: a file that is merely locked or belongs to another program must
    // stay.
    if (status == Status::Damaged && IsSqliteFile(path)) {
        // It would keep every alarm from ringing, and the entries can make it anew.
        file.Close();
        // Windows does not remove a file that this process still holds open, hence the Close
        // before.
        QFile::remove(path);
        // Stamps read before a failure belong to the removed file; with none left, Update writes
        // every alarm again.
        mSeen.clear();
    }
    // Update tells the listeners only when it has written something, so the time is sent here in
    // any case.
    mDatabase.Listener().Broadcast_UpdateNextAlarm(file.GetNextDueTime());
    Update();
}

void AlarmKeeper::Update(std::optional<EntryId> only)
{
    Updates updates;
    // Only the comparison runs inside Look; the alarm file is written after it.
    const Status read = mDatabase.Look([&] {
        updates = FindUpdates(only);
        return Status::Ok;
    });
    if (Failed(read) || updates.empty())
        return;
    // Only the first failure since Start is reported, or each change of an entry could bring up
    // the same message.
    if (const Status status = Apply(updates); Failed(status) && !std::exchange(mHasComplained, true))
        Check(status, FormatString(Str::UpdatingAlarms, mDatabase.AlarmFilePath()));
}

AlarmKeeper::Updates AlarmKeeper::FindUpdates(std::optional<EntryId> only)
{
    // With one id the range is that id alone; otherwise it covers them all. Both sides of the
    // comparison must use the same range, or entries outside it would seem to have lost their
    // alarms.
    const EntryId first = only.value_or(kNoEntry);
    const EntryId last = only.value_or(std::numeric_limits<EntryId>::max());
    // Whom an alarm is for also depends on the user's groups, so a change of those changes every stamp.
    const quint16 groups = qChecksum(mDatabase.WhoCat().WithGroups({WhoOfUser(mDatabase.User().Number())}).ToBytes());
    RVAlarmFile::Stamps current;
    // The shift binds before the XOR, so the checksum is moved up first and then mixed into the
    // stamp.
    for (SqlQuery row = mDatabase.GetStore().Query(kStampsQuery, first, last); row.Step();)
        current.emplace_hint(current.end(), row.Int(0), row.Int64(1) ^ std::int64_t{groups} << kGroupsShift);

    Updates updates;
    for (auto seen = mSeen.lower_bound(first); seen != mSeen.end() && seen->first <= last; ++seen) {
        // Without a stamp or an alarm, the update makes the file forget the entry.
        if (!current.contains(seen->first))
            updates.push_back({.entry = seen->first});
    }
    for (const auto& [entry, stamp] : current) {
        // An entry not seen before and one with another stamp are treated alike; Merged later
        // sorts out what the user has done.
        if (const auto seen = mSeen.find(entry); seen == mSeen.end() || seen->second != stamp)
            updates.push_back({entry, stamp, AlarmOf(entry)});
    }
    return updates;
}

// An alarm is for the entry's owner, and for those of its assignees who may view it.
std::optional<AlarmRecord> AlarmKeeper::AlarmOf(EntryId id)
{
    MNEntry entry(mDatabase);
    // No alarm here still leaves the entry its stamp, so it is not read again until something
    // changes.
    if (Failed(entry.Read(id, ReadParts::Summary)) || !entry.CanView())
        return std::nullopt;
    const EntryRecord& record = entry.Record();
    const UserNumber user = mDatabase.User().Number();
    const RVWhoCatMgr& lists = mDatabase.WhoCat();
    const bool isAssigned = lists.WithMembers(record.assignees).Contains(WhoOfUser(user));
    // In a database that is not networked, everything is the user's own, whatever number the owner
    // has.
    const bool isOwn = record.owner == user || !mDatabase.IsNetworked();
    if (!record.HasAlarm() || !record.alarm.HasDate() || record.finished || !(isOwn || isAssigned))
        return std::nullopt;

    // For an assigned user the list stays empty, and the person below falls back to "Self". An
    // owner who is not assigned sees the first of the names instead.
    const QStringList others = isAssigned ? QStringList() : lists.Names(record.assignees, record.owner);
    // Due and scheduled start out equal; a snooze already in the file is put back when the update
    // is merged.
    return AlarmRecord{.due = record.alarm,
                       .scheduled = record.alarm,
                       .kind = record.IsRecurring() ? AlarmKind::Recurring : AlarmKind::Alarm,
                       .type = record.type,
                       .entry = id,
                       .database = mDatabase.OpenName(),
                       .person = others.value(0, LoadString(Str::ValueSelf)),
                       .entryDate = record.date.HasTime() ? record.date : record.alarm,
                       .text = AlarmText(record),
                       .recurrence = record.recurrence};
}

Status AlarmKeeper::Apply(const Updates& updates)
{
    RVAlarmFile file;
    Status status = file.OpenOrCreate(mDatabase.AlarmFilePath());
    if (!Failed(status))
        status = file.Apply(mDatabase.OpenName(), updates, mDatabase.Calendar());
    if (Failed(status))
        return status;
    // Reached only after the write has succeeded, so mSeen does not claim what the file lacks.
    for (const RVAlarmFile::Update& update : updates) {
        if (update.stamp)
            mSeen[update.entry] = *update.stamp;
        else
            mSeen.erase(update.entry);
    }
    mDatabase.Listener().Broadcast_UpdateNextAlarm(file.GetNextDueTime());
    return Status::Ok;
}
