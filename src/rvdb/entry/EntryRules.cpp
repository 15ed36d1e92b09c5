/*
 * Makes a record consistent before it is stored. Callers run CheckRecord first, which refuses what
 * cannot be repaired, and then SettleRecord, which corrects the rest and cannot fail. Settling
 * goes through the text columns, the notes, the dates, and finally the call status and rights.
 * MoveToOccurrence serves the date step and is also called directly when an occurrence is excluded
 * or finished.
 */
#include "rvdb/entry/EntryRules.h"

#include "rvdb/store/EntryColumns.h"
#include "rvos/Text.h"

#include <algorithm>

namespace {

// Stands for a missing name in the files of other programs.
constexpr QStringView kMissingNameMark = u"\x1F\x1F\x1F\x1F";

void SettleText(QString& text, int limit)
{
    if (text.isEmpty())
        return;
    if (text == kMissingNameMark)
        text.clear();
    // Null characters go before the length is measured, so they do not use up the limit.
    text.remove(QChar::Null);
    if (text.size() > limit)
        text = RvosCopyField(text, limit);
}

struct TextSettler
{
    void operator()(EntryColumn, QString& text, int limit) const { SettleText(text, limit); }
    // Takes the columns that are not text and leaves them alone.
    void operator()(EntryColumn, const auto&) const {}
};

void SettleNotes(QString& text)
{
    if (text.contains(u'\r'))
        text.replace("\r\n", "\n").replace(u'\r', u'\n');
    SettleText(text, EntryNotes::kMaxText);
}

// The entry's own date is settled first because the alarm is derived from it.
void SettleDates(EntryRecord& record, un_date_time now, const RecurrenceCalendar& calendar)
{
    if (!record.IsRecurring())
        record.recurrence = record.recurrence.Kept();
    else if (!record.recurrence.OccursOn(record.date, calendar))
        MoveToOccurrence(record, now, calendar);

    if (!record.date.HasDate()) {
        // An undated entry keeps its time of day but can give no advance notice.
        record.date = un_date_time().WithMinutes(record.date.Minutes());
        record.advanceNotice.count = 0;
    }
    record.alarm = record.date.HasDate() && record.HasAlarm() ? record.alarm.WithDateOf(record.date) : un_date_time();

    // The indexes on these two need a time of day.
    for (un_date_time* stamp : {&record.created, &record.modified}) {
        if (!stamp->HasDate())
            *stamp = now;
        else if (!stamp->HasTime())
            *stamp = stamp->WithMinutes(0);
    }
}

} // namespace

void SettleRecord(EntryRecord& record, un_date_time now, const RecurrenceCalendar& calendar)
{
    VisitColumns(record, TextSettler());
    SettleNotes(record.notes.text);
    SettleDates(record, now, calendar);
    record.call.status = std::clamp(record.call.status, 0, CallFields::kStatuses - 1);
    // Whoever may modify may also view, so opening the one opens the other.
    if (record.rights.modify.audience == Audience::Everyone)
        record.rights.view.audience = Audience::Everyone;
}

Status CheckRecord(const EntryRecord& record)
{
    if (static_cast<int>(record.type) >= kStoredEntryTypes)
        return Status::BadArgument;
    return record.attachments.GetStoredSize() > MNAttachmentList::kMaxStoredSize ? Status::TooLong : Status::Ok;
}

// Only the day changes and the time of day stays. When no occurrence is left, the date is emptied
// along with the rule.
void MoveToOccurrence(EntryRecord& record, un_date_time from, const RecurrenceCalendar& calendar)
{
    const std::optional<un_date_time> next = record.recurrence.NextOccurrence(from, calendar);
    record.date = record.date.WithDateOf(next.value_or(un_date_time()));
    if (!next)
        record.recurrence = {};
}
