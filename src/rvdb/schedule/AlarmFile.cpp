/*
 * Keeps one user's alarms in an SQLite file, with two tables: the stamps of the entries seen and
 * the alarms themselves. The engine compares stamps from ReadStamps and hands its changes to
 * Apply, which merges them with what the user has already done to an alarm. The program scans with
 * ReadNext and passes a record back to Snooze or Advance, which change the row only if it still
 * matches. A retired alarm is a row whose due time is NULL. The scan is remembered as a row id, so
 * every rewrite of an alarm must keep its row.
 */
#include "rvdb/schedule/AlarmFile.h"

#include "rvdb/Database.h"
#include "rvdb/store/Store.h"
#include "rvos/Clock.h"
#include "rvos/File.h"

#include <QFileInfo>

#include <algorithm>
#include <tuple>

namespace {

// `seen` has a row for every entry with an alarm. A retired alarm keeps its row in `alarms`, without a due time, so
// that editing its entry does not bring it back.
constexpr auto kSchema = R"(
CREATE TABLE IF NOT EXISTS seen(
    book TEXT NOT NULL COLLATE NOCASE, entry INTEGER NOT NULL, stamp INTEGER NOT NULL,
    PRIMARY KEY(book, entry)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS alarms(
    book TEXT NOT NULL COLLATE NOCASE, entry INTEGER NOT NULL, due INTEGER, scheduled INTEGER NOT NULL,
    kind INTEGER NOT NULL, type INTEGER NOT NULL, person TEXT NOT NULL, entry_date INTEGER NOT NULL,
    text BLOB NOT NULL, recurrence BLOB NOT NULL, UNIQUE(book, entry));
)";

QByteArray Masked(QByteArray bytes)
{
    constexpr int kFirstMask = 0xA5, kMaskStep = 0x3B;
    // XOR undoes itself, so the same pass masks and unmasks. The mask steps with each byte and
    // only its low eight bits count: 0xA5, 0xE0, then 0x1B from 0x11B. A first byte of 0x41
    // becomes 0xE4, and 0xE4 becomes 0x41 again.
    for (int mask = kFirstMask; char& byte : bytes) {
        byte = static_cast<char>(byte ^ mask);
        mask += kMaskStep;
    }
    return bytes;
}

un_date_time DateAt(const SqlQuery& row, int column)
{
    // NULL, as for a retired alarm, gives an empty date.
    return row.IsNull(column) ? un_date_time() : un_date_time::FromBits(static_cast<std::uint32_t>(row.Int64(column)));
}

// Finds alarms by `condition`; see RecordAt.
std::string SelectAlarms(const char* condition)
{
    // RecordAt and kRowIdColumn go by position, so all three must change together.
    return std::string("SELECT due, scheduled, kind, type, entry, book, person, entry_date, text, recurrence, rowid "
                       "FROM alarms WHERE ") +
           condition;
}
constexpr int kRowIdColumn = 10;

AlarmRecord RecordAt(const SqlQuery& row)
{
    // The fields are in the order of AlarmRecord, which is also that of the columns.
    return {DateAt(row, 0),
            DateAt(row, 1),
            static_cast<AlarmKind>(row.Int(2)),
            static_cast<EntryType>(row.Int(3)),
            row.Int(4),
            row.Text(5),
            row.Text(6),
            DateAt(row, 7),
            RvdbUnscrambleText(row.Blob(8)),
            RecurrenceRule::FromBytes(row.Blob(9))};
}

// Sets a recurring alarm for its first occurrence on or after that day, or retires it when there is none.
void MoveToOccurrence(AlarmRecord& alarm, QDate from, const RecurrenceCalendar& calendar)
{
    // The time of day stays that of the alarm: one set for Monday 9:00 and moved from Wednesday
    // on, if daily, is due on Wednesday at 9:00. With no occurrence left, only the due time is
    // emptied.
    const auto next = alarm.recurrence.NextOccurrence(un_date_time(from, alarm.scheduled.Minutes()), calendar);
    alarm.due = next.value_or(un_date_time());
    if (next) {
        alarm.scheduled = *next;
        alarm.entryDate = alarm.entryDate.WithDateOf(*next);
    }
}

// Whether both come from the same setting of an entry's alarm, so that what the user did with one holds for the other.
bool IsSameSetting(AlarmRecord one, AlarmRecord other)
{
    // The arguments are copies, so their excluded days can be dropped: leaving out one day does
    // not make a new setting.
    one.recurrence.excluded.clear();
    other.recurrence.excluded.clear();
    if (one.recurrence != other.recurrence)
        return false;
    // Advancing changes the day of a recurring alarm, so only its time of day can be compared.
    // Moved from Monday 9:00 to Wednesday 9:00 it is still the same setting; at 10:00 it is not.
    return one.recurrence.IsRecurring() ? one.scheduled.Minutes() == other.scheduled.Minutes()
                                        : one.scheduled == other.scheduled;
}

// The alarm as its entry now has it, but snoozed, advanced or retired as far as the known one is.
AlarmRecord Merged(AlarmRecord alarm, const AlarmRecord& known, const RecurrenceCalendar& calendar)
{
    if (!IsSameSetting(alarm, known))
        return alarm;
    const bool isRetired = !known.due.HasDate();
    // The entry itself has moved on to a later date, so an older snooze no longer applies. A
    // retired alarm does not get this far, and stays retired.
    if (!isRetired && RvosCompareDates(alarm.scheduled, known.scheduled) > 0)
        return alarm;

    alarm.due = known.due;
    alarm.scheduled = known.scheduled;
    alarm.entryDate = alarm.entryDate.WithDateOf(known.scheduled);
    // The day kept from the known alarm may since have been excluded, so the search starts again
    // from that day.
    if (!isRetired && alarm.recurrence.IsRecurring() && !alarm.recurrence.OccursOn(alarm.scheduled, calendar))
        MoveToOccurrence(alarm, alarm.scheduled.ToQDate(), calendar);
    return alarm;
}

} // namespace

QByteArray RvdbScrambleText(const QString& text)
{
    return Masked(text.toUtf8());
}

QString RvdbUnscrambleText(const QByteArray& bytes)
{
    return QString::fromUtf8(Masked(bytes));
}

QString RVAlarmFile::PathOf(const QString& databaseFolder, const QString& userName)
{
    return RvosFindFile(databaseFolder, userName.left(kMaxUserName) + ".MSG");
}

RVAlarmFile::RVAlarmFile() : mStore(std::make_unique<Store>()) {}

RVAlarmFile::~RVAlarmFile() = default;

Status RVAlarmFile::Open(const QString& path)
{
    Close();
    // OpenOrCreate would make the file, so its absence must be found out first.
    return QFileInfo::exists(path) ? OpenOrCreate(path) : Status::NotFound;
}

Status RVAlarmFile::OpenOrCreate(const QString& path)
{
    // A scan position from another file would skip rows in this one.
    Rewind();
    Status status = mStore->Open(path, Store::Mode::Create);
    if (!Failed(status)) {
        status = mStore->Write([&] {
            // The tables are made only where they do not exist, so this can run at each opening.
            mStore->Sql().exec(kSchema);
            ForgetMissingDatabases(QFileInfo(path).path());
        });
    }
    if (Failed(status))
        Close();
    return status;
}

void RVAlarmFile::ForgetMissingDatabases(const QString& folder)
{
    // The names are collected before anything is deleted, so the query is not walking rows that
    // are being removed.
    QStringList books;
    for (SqlQuery row = mStore->Query("SELECT DISTINCT book FROM seen"); row.Step();)
        books += row.Text(0);
    for (const QString& book : books) {
        if (!MNDatabase::Exists(folder, book)) {
            mStore->Execute("DELETE FROM seen WHERE book = ?", book);
            mStore->Execute("DELETE FROM alarms WHERE book = ?", book);
        }
    }
}

void RVAlarmFile::Close()
{
    mStore->Close();
}

Status RVAlarmFile::ReadNext(AlarmRecord& record)
{
    return mStore->Read([&] {
        // A fresh query for each call continues after the last row id, so no statement stays open
        // between calls. After row 4, with 5 retired, row 6 comes next. At the end the position
        // stays, until Rewind.
        SqlQuery row = mStore->Query(SelectAlarms("rowid > ? AND due NOT NULL ORDER BY rowid LIMIT 1"), mPosition);
        if (!row.Step())
            return Status::End;
        record = RecordAt(row);
        mPosition = row.Int64(kRowIdColumn);
        return Status::Ok;
    });
}

Status RVAlarmFile::Snooze(const AlarmRecord& record, int minutes)
{
    constexpr int kSecondsPerMinute = 60;
    // Counted from now, not from the old due time, and at least one minute, so the alarm cannot
    // come back at once. Seconds are dropped: 10:00:40 and 5 minutes give 10:05. Near midnight the
    // date moves along, 23:58 becoming 00:03 of the next day.
    const QDateTime later = RvosGetExactNow().addSecs(qint64{std::max(minutes, 1)} * kSecondsPerMinute);
    const un_date_time due(later.date(), later.time().hour() * kMinutesPerHour + later.time().minute());
    return Change(record, [due](AlarmRecord& alarm) { alarm.due = due; });
}

Status RVAlarmFile::Advance(const AlarmRecord& record, bool disable, const RecurrenceCalendar& calendar)
{
    return Change(record, [&](AlarmRecord& alarm) {
        // The alarm counts as retired from here on, unless a next occurrence sets the time again.
        alarm.due = {};
        // What was missed before yesterday would not be shown any more.
        const QDate yesterday = RvosGetNow().ToQDate().addDays(-1);
        // Starting the day after the scheduled one keeps the same occurrence from being found
        // again. If it was scheduled on the 1st and today is the 10th, the search starts on the
        // 9th; if on the 9th, it starts on the 10th.
        if (!disable && alarm.recurrence.IsRecurring())
            MoveToOccurrence(alarm, std::max(alarm.scheduled.ToQDate().addDays(1), yesterday), calendar);
    });
}

un_date_time RVAlarmFile::GetNextDueTime()
{
    // Also the answer when the file cannot be read, as the status is ignored.
    un_date_time next = RecurrenceRule::kNever;
    std::ignore = mStore->Read([&] {
        // SQL's min passes over the NULLs of retired alarms, and yields one NULL row when nothing
        // is left.
        if (SqlQuery row = mStore->Query("SELECT min(due) FROM alarms"); row.Step() && !row.IsNull(0))
            next = DateAt(row, 0);
    });
    return next;
}

Status RVAlarmFile::ReadStamps(const QString& database, Stamps& stamps)
{
    stamps.clear();
    return mStore->Read([&] {
        // SQLite answers a single "ok" for a sound file; the 1 makes it stop at the first problem.
        // Damaged tells the caller that the file may be made anew.
        if (SqlQuery check = mStore->Query("PRAGMA quick_check(1)"); !check.Step() || check.Text(0) != "ok")
            return Status::Damaged;
        for (SqlQuery row = mStore->Query("SELECT entry, stamp FROM seen WHERE book = ?", database); row.Step();)
            stamps.emplace_hint(stamps.end(), row.Int(0), row.Int64(1));
        return Status::Ok;
    });
}

Status RVAlarmFile::Apply(const QString& database, const std::vector<Update>& updates,
                          const RecurrenceCalendar& calendar)
{
    // One transaction for the whole list, so stamps and alarms cannot come apart when a write
    // fails.
    return mStore->Write([&] {
        for (const auto& [entry, stamp, alarm] : updates) {
            // A stamp is stored even when no alarm comes with it, so that an entry meant for
            // others is not looked at again until it changes.
            if (stamp)
                mStore->Execute("REPLACE INTO seen(book, entry, stamp) VALUES (?, ?, ?)", database, entry, *stamp);
            else
                mStore->Execute("DELETE FROM seen WHERE book = ? AND entry = ?", database, entry);

            if (!alarm)
                mStore->Execute("DELETE FROM alarms WHERE book = ? AND entry = ?", database, entry);
            else if (const std::optional<AlarmRecord> known = Find(database, entry))
                Put(Merged(*alarm, *known, calendar));
            else
                Put(*alarm);
        }
    });
}

Status RVAlarmFile::Change(const AlarmRecord& asRead, const std::function<void(AlarmRecord&)>& change)
{
    // Finding and writing share one transaction, so nothing can slip in between the comparison and
    // the change.
    return mStore->Write([&] {
        std::optional<AlarmRecord> alarm = Find(asRead.database, asRead.entry);
        // If the alarm is gone, or was snoozed, moved or retired since it was read, nothing
        // happens, and that is no failure.
        if (alarm && alarm->due == asRead.due && alarm->scheduled == asRead.scheduled) {
            change(*alarm);
            Put(*alarm);
        }
    });
}

std::optional<AlarmRecord> RVAlarmFile::Find(const QString& database, EntryId entry)
{
    SqlQuery row = mStore->Query(SelectAlarms("book = ? AND entry = ?"), database, entry);
    return row.Step() ? std::optional(RecordAt(row)) : std::nullopt;
}

// An alarm keeps its row, and so its place in a scan.
void RVAlarmFile::Put(const AlarmRecord& alarm)
{
    // REPLACE would delete the row and give it a new id, so a scan under way could meet the alarm
    // twice. An empty due time is passed as 0 and stored as NULL, which the queries take for
    // retired.
    mStore->Execute("INSERT INTO alarms(book, entry, due, scheduled, kind, type, person, entry_date, text, recurrence) "
                    "VALUES (?1, ?2, nullif(?3, 0), ?4, ?5, ?6, ?7, ?8, ?9, ?10) ON CONFLICT DO UPDATE SET "
                    "due = nullif(?3, 0), scheduled = ?4, kind = ?5, type = ?6, person = ?7, entry_date = ?8, "
                    "text = ?9, recurrence = ?10",
                    alarm.database, alarm.entry, alarm.due.HasDate() ? alarm.due.Bits() : 0, alarm.scheduled.Bits(),
                    alarm.kind, alarm.type, alarm.person, alarm.entryDate.Bits(), RvdbScrambleText(alarm.text),
                    alarm.recurrence.ToBytes());
}
