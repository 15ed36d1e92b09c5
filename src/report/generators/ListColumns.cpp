/*
 * Decides which columns of a list report fit the page, where they stand, and what each one shows
 * for an entry. The constructor takes the fields in their given order and adds up the width used;
 * setColumnPositions then spreads the space left over between the columns, so it depends on that
 * sum. CellLines supplies the text of one cell and relies on the name and address parts that the
 * constructor settled. An empty list from it means an empty cell.
 */
#include "report/generators/ListColumns.h"

#include "entry/timing/Timing.h"
#include "res/Strings.h"
#include "res/ids/Printing.h"
#include "rvdb/Database.h"
#include "rvdb/Entry.h"
#include "rvdb/format/DateFormat.h"
#include "rvdb/format/NumberFormat.h"
#include "rvdb/format/PhoneLines.h"
#include "rvdb/labels/Labels.h"
#include "rvos/Clock.h"
#include "rvos/Units.h"

#include <algorithm>

namespace {

constexpr int kPaddingChars = 2; // inside a column, and again between columns

struct ColumnKind
{
    FieldKind field;
    StrId heading;
    int characters;
};

// Widths are in characters, before padding. The name and address fields are missing on purpose:
// addColumn gives them one shared column through NameColumn and relies on not finding them here.
constexpr ColumnKind kColumnKinds[] = {
    {FieldKind::Date, Str::ReportDate, 21},
    {FieldKind::AlarmTime, Str::ReportAlarmTime, 10},
    {FieldKind::AdvanceNotice, Str::ReportAdvanceNotice, 14},
    {FieldKind::BeginTime, Str::ReportBeginTime, 10},
    {FieldKind::EndTime, Str::ReportEndTime, 12},
    {FieldKind::DateFinished, Str::ReportDateFinished, 13},
    {FieldKind::Priority, Str::ReportPriority, 8},
    {FieldKind::ElapsedTime, Str::ReportElapsedTime, 12},
    {FieldKind::StartDate, Str::ReportStartDate, 12},
    {FieldKind::StartTime, Str::ReportStartTime, 10},
    {FieldKind::EMailAddress, Str::ReportEmail, 40},
    {FieldKind::FromTo, Str::ReportFromTo, 12},
    {FieldKind::Phone, Str::ReportPhone, 30},
    {FieldKind::Amount, Str::ReportAmount, 10},
    {FieldKind::Status, Str::ReportStatus, 25},
    {FieldKind::Submitted, Str::ReportSubmitted, 11},
    {FieldKind::CallOrExpenseType, Str::ReportType, 15},
    {FieldKind::Assignee, Str::ReportAssignee, 12},
    {FieldKind::Category, Str::ReportCategory, 12},
    {FieldKind::CustomField, Str::ReportCustomFields, 40},
};

// These three share one column.
bool IsNameOrAddress(FieldKind field)
{
    return field == FieldKind::NameCompany || field == FieldKind::WorkAddress || field == FieldKind::HomeAddress;
}

// The heading and width depend on what the shared column holds: 30 characters for names alone, 40
// as soon as an address is listed.
ColumnKind NameColumn(FieldKind field, ListedParts parts)
{
    if (!parts.names)
        return {field, Str::ReportAddress, 40};
    return parts.work || parts.home ? ColumnKind{field, Str::ReportNameAndAddress, 40}
                                    : ColumnKind{field, Str::ReportName, 30};
}

QString ElapsedTimeText(const EntryRecord& record)
{
    // Calls store their length in minutes, which is widened to 64 bits before it is scaled to
    // tenths. Other entries are measured up to the present moment by way of their timing, and give
    // nothing if they were never started.
    if (record.IsPhoneCall())
        return RvdbFormatDuration(qint64(record.call.minutes) * kTenthsPerMinute);
    const EntryTiming& timing = record.timing;
    if (!timing.start.HasDate())
        return {};
    // An asterisk marks a time whose clock was stopped although the entry has no finishing date.
    const bool isStoppedUnfinished = timing.stopped && !record.other.until.HasDate();
    return RvdbFormatDuration(ElapsedTime(timing, RvosGetNow())) + (isStoppedUnfinished ? "*" : "");
}

QString TypeText(const MNEntry& entry)
{
    const EntryRecord& record = entry.Record();
    if (record.IsPhoneCall())
        return LoadString(record.call.incoming ? Str::ReportIsIncoming : Str::ReportIsOutgoing);
    return record.type == EntryType::Expense ? entry.Database().ExpenseTypes().GetLabel(record.other.expenseType)
                                             : QString();
}

QString SingleLine(FieldKind field, const MNEntry& entry, ReportType report)
{
    const EntryRecord& record = entry.Record();
    const MNSysUserInfo& preferences = entry.Database().User().preferences;
    const auto date = [&](un_date_time value) { return RvdbFormatDate(value, DateStyle::Plain, preferences); };
    const auto time = [&](un_date_time value, TimeStyle style = TimeStyle::Edit) {
        return RvdbFormatTime(value.Minutes(), style, preferences);
    };

    switch (field) {
    case FieldKind::Date:
        // The list of messages shows when a message was created; the other reports show the
        // entry's own date.
        return date(report == ReportType::MessagesList ? record.created : record.date);
    case FieldKind::AlarmTime:
        return time(record.alarm);
    case FieldKind::AdvanceNotice:
        return RvdbFormatInterval(record.advanceNotice.count, IntervalUnit{record.advanceNotice.unit});
    case FieldKind::BeginTime:
        return time(record.date);
    case FieldKind::EndTime:
        return time(record.other.until);
    case FieldKind::DateFinished:
        return date(record.other.until);
    case FieldKind::Priority:
        return RvdbFormatPriority(record.other.priority);
    case FieldKind::ElapsedTime:
        return ElapsedTimeText(record);
    case FieldKind::StartDate:
        return date(record.timing.start);
    case FieldKind::StartTime:
        // A call has its start in the entry's date, not in the timing record, and shows it in the
        // display style where the other times use the edit style.
        return record.IsPhoneCall() ? time(record.date, TimeStyle::Display) : time(record.timing.start);
    case FieldKind::FromTo:
        // Outgoing messages name the recipients, and those of any other status name the owner.
        return record.other.messageStatus == MessageStatus::Outgoing ? entry.GetMailToText() : entry.GetOwnerText();
    case FieldKind::Amount:
        return RvdbFormatAmount(record.other.amount);
    case FieldKind::Status:
        return entry.Database().CallStatus().GetLabel(record.call.status);
    case FieldKind::Submitted:
        return LoadString(record.other.submitted ? Str::ReportIsSubmitted : Str::ReportIsUnsubmitted);
    case FieldKind::CallOrExpenseType:
        return TypeText(entry);
    case FieldKind::Assignee:
        return entry.GetAssigneeText();
    case FieldKind::Category:
        return entry.GetCategoryText();
    default:
        // Fields with several lines are handled in CellLines before it gets here; an empty text
        // from this point is dropped there.
        return {};
    }
}

QStringList CustomFieldLines(const MNEntry& entry)
{
    QStringList lines;
    for (int field = 0; field < kCustomFields; ++field) {
        // The name is looked up by entry type as well as index, as the same field may be called
        // differently for another type. A field named Room that holds 12 gives "Room - 12", and
        // empty ones take no line.
        if (const QString& value = entry.Record().custom[field]; !value.isEmpty())
            lines << entry.Database().CustomFields().GetName(entry.Type(), field) + " - " + value;
    }
    return lines;
}

} // namespace

ListColumns::ListColumns(const FieldOrder& fields, int charWidth, int textWidth)
{
    for (const FieldKind field : fields)
        addColumn(field, fields, charWidth, textWidth);
}

void ListColumns::addColumn(FieldKind field, const FieldOrder& fields, int charWidth, int textWidth)
{
    ColumnKind kind{};
    // The first name or address field in the order creates the shared column at its place, looking
    // through the whole order for the other two. Once mParts is filled, those two fail this test,
    // are not found in the table either, and so return without a column.
    if (IsNameOrAddress(field) && !mParts.Any()) {
        const auto has = [&](FieldKind wanted) { return std::ranges::count(fields, wanted) > 0; };
        mParts = {has(FieldKind::NameCompany), has(FieldKind::WorkAddress), has(FieldKind::HomeAddress)};
        kind = NameColumn(field, mParts);
    } else if (const auto* found = std::ranges::find(kColumnKinds, field, &ColumnKind::field);
               found != std::end(kColumnKinds)) {
        kind = *found;
    } else {
        return;
    }

    const int width = charWidth * (kind.characters + kPaddingChars);
    // A column that does not fit is skipped, and a narrower one after it may still be taken. With
    // charWidth 8 and textWidth 300, Date takes 184 + 16 = 200; Phone would reach 472 and is left
    // out; Priority takes 80 + 16 and ends at 296. The used width must stay strictly below
    // textWidth.
    if (const int used = mUsedWidth + width + kPaddingChars * charWidth; used < textWidth) {
        mUsedWidth = used;
        mColumns.push_back({field, LoadString(kind.heading), width});
    }
}

void ListColumns::setColumnPositions(int leftMargin, int textWidth)
{
    // The test for more than one column also keeps the unsigned size() - 1 from wrapping round
    // when there are none. In the example of 296 used out of 300, two columns get a gap of 4, so
    // with a left margin of 50 they start at 50 and 50 + 184 + 4 = 238. A textWidth below the used
    // width would make the gap negative.
    const int gap = mColumns.size() > 1 ? (textWidth - mUsedWidth) / int(mColumns.size() - 1) : 0;
    int x = leftMargin;
    for (ReportColumn& column : mColumns) {
        column.left = x;
        x += column.width + gap;
    }
}

// The fields that build their own list return early; the others pass through the removal of empty
// lines at the end.
QStringList ListColumns::CellLines(FieldKind field, const MNEntry& entry, ReportType report) const
{
    if (IsNameOrAddress(field))
        return formatAddrBook(entry.Record().address, mParts);
    if (field == FieldKind::Phone)
        return RvdbFormatPhoneLines(entry);
    if (field == FieldKind::CustomField)
        return CustomFieldLines(entry);

    QStringList lines;
    if (field == FieldKind::EMailAddress) {
        for (const EmailRow& email : entry.Record().address.emails)
            lines << email.address.trimmed();
    } else {
        lines << SingleLine(field, entry, report);
    }
    // A null QString compares equal to an empty one, so this also removes e-mail addresses that
    // were nothing but blanks before trimming.
    lines.removeAll(QString());
    return lines;
}
