// A user's alarm file, "<user>.MSG" beside the databases, which holds the alarms of all databases in that folder.
// The open database keeps its own records up to date; the program reads those that are due, and snoozes or
// advances them. No call leaves anything open, so a dialog may be shown, and entries changed, in mid-scan.
#pragma once

#include "rvdb/EntryTypes.h"
#include "rvdb/schedule/Recurrence.h"
#include "rvos/DateTime.h"
#include "rvos/Status.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class Store;

enum class AlarmKind { UrgentMessage = 2, Alarm = 3, Notice = 4, Recurring = 5 };

struct AlarmRecord
{
    static constexpr int kMaxText = 86;

    un_date_time due;       ///< when it is to be shown
    un_date_time scheduled; ///< the same before any snoozing
    AlarmKind kind = AlarmKind::Alarm;
    EntryType type = EntryType::Address;
    EntryId entry = kNoEntry;
    QString database;
    QString person;         ///< whom it is for; "Self" for the user
    un_date_time entryDate; ///< with the time of day to show
    QString text;
    RecurrenceRule recurrence;

    friend bool operator==(const AlarmRecord&, const AlarmRecord&) = default;
};

/// Keeps an alarm's text from a casual look into the file. It is no encryption.
QByteArray RvdbScrambleText(const QString& text);
QString RvdbUnscrambleText(const QByteArray& bytes);

class RVAlarmFile
{
public:
    static QString PathOf(const QString& databaseFolder, const QString& userName);

    RVAlarmFile();
    ~RVAlarmFile();

    /// Status::NotFound while there is no such file. No failure of an alarm file is shown to the user.
    Status Open(const QString& path);
    void Close();

    void Rewind() { mPosition = 0; }
    /// The next alarm that is waiting, due or not, with its text readable; Status::End after the last.
    Status ReadNext(AlarmRecord& record);

    /// Neither touches an alarm that has been changed since it was read.
    Status Snooze(const AlarmRecord& record, int minutes);
    /// Moves a recurring alarm to its next occurrence; retires any other, and one that is to be disabled.
    Status Advance(const AlarmRecord& record, bool disable, const RecurrenceCalendar& calendar);

    un_date_time GetNextDueTime(); ///< RecurrenceRule::kNever when no alarm is waiting

    /// The engine's side. A stamp tells which version of an entry the file has seen.
    using Stamps = std::map<EntryId, std::int64_t>;
    struct Update
    {
        EntryId entry = kNoEntry;
        std::optional<std::int64_t> stamp; ///< nothing: the entry has no alarm any more
        std::optional<AlarmRecord> alarm;  ///< nothing: it is not for this user
    };
    Status OpenOrCreate(const QString& path);
    Status ReadStamps(const QString& database, Stamps& stamps);
    Status Apply(const QString& database, const std::vector<Update>& updates, const RecurrenceCalendar& calendar);

private:
    void ForgetMissingDatabases(const QString& folder);
    Status Change(const AlarmRecord& asRead, const std::function<void(AlarmRecord&)>& change);
    std::optional<AlarmRecord> Find(const QString& database, EntryId entry);
    void Put(const AlarmRecord& alarm);

    std::unique_ptr<Store> mStore;
    std::int64_t mPosition = 0;
};
