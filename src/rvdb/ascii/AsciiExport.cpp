/*
 * Turns entries into lines of quoted fields with commas between them, and writes these to a device
 * in batches. RvdbExportAscii first leaves out the orders of types that do not occur, then lets an
 * Exporter walk the set. Each batch is read and formatted inside one MNDatabase::Look; writing and
 * reporting progress come after it. Plain texts are taken straight from the record, other values
 * pass through FormattedField. One record is refilled throughout, and MembersToRead decides which
 * of its members are asked for.
 */
#include "rvdb/ascii/AsciiExport.h"

#include "rvdb/Database.h"
#include "rvdb/ascii/AsciiValues.h"
#include "rvdb/ascii/DelimitedText.h"
#include "rvdb/ascii/RecordFields.h"
#include "rvdb/index/Catalog.h"
#include "rvdb/store/EntryTable.h"

#include <QIODevice>

#include <algorithm>
#include <cerrno>

namespace {

constexpr int kEntriesPerBatch = 500;
constexpr EntryId kWidestGap = 8; // reading past so many unwanted entries is cheaper than seeking

// A member used here must also be listed in MembersToRead, or an export would format one that it
// never asked for. Date and BeginTime share a member: 1995-07-19 14:30 gives "1995-07-19" for the
// one and "14:30" for the other.
QString FormattedField(const MNDatabase& database, const EntryRecord& record, FieldKind kind)
{
    if (const PhoneRow* phone = PhoneFieldOf(record, kind))
        return phone->IsEmpty() ? QString() : RvdbFormatPhoneNumber(*phone);
    switch (kind) {
    case FieldKind::Type:
        return AsciiTypeName(record.type);
    case FieldKind::Date:
        return WriteAsciiDate(record.date);
    case FieldKind::AlarmTime:
        return WriteAsciiTime(record.alarm.Minutes());
    case FieldKind::BeginTime:
        return WriteAsciiTime(record.date.Minutes());
    case FieldKind::ElapsedTime:
        return QString::number(record.call.minutes);
    case FieldKind::Status:
        return database.CallStatus().GetLabel(record.call.status);
    case FieldKind::CallOrExpenseType:
        return WriteAsciiDirection(record.call.incoming);
    case FieldKind::Category:
        return record.categories.IsEmpty() ? QString()
                                           : WriteAsciiList(database.WhoCat().Names(record.categories, record.owner));
    default:
        return {};
    }
}

/// The members of `record` that lines in these orders are made from.
std::vector<const void*> MembersToRead(const EntryRecord& record, const FieldOrders& orders)
{
    // Wanted whatever the orders hold: the type picks the order of a line, and the owner is needed
    // to name the categories.
    std::vector<const void*> members{&record.type, &record.owner, &record.date, &record.alarm, &record.categories};
    if (!orders[EntryType::PhoneCall].empty())
        members.insert(members.end(), {&record.call.minutes, &record.call.status, &record.call.incoming});
    for (const EntryType type : kAsciiTypes) {
        for (const FieldKind kind : orders[type]) {
            if (const PhoneRow* phone = PhoneFieldOf(record, kind))
                members.insert(members.end(), {&phone->number, &phone->isWholeText});
            else if (const QString* text = TextFieldOf(record, kind).text)
                members.push_back(text);
        }
    }
    return members;
}

void AppendLine(QString& lines, const MNDatabase& database, const EntryRecord& record, const FieldOrder& order)
{
    // Without this, the chop below would take the last character of the line before.
    if (order.empty())
        return;
    for (const FieldKind kind : order) {
        const QString* text = TextFieldOf(record, kind).text;
        // A text of nothing but blanks is written as an empty field, except for FieldKind::Text,
        // which keeps them.
        if (!text)
            AppendQuotedField(lines, FormattedField(database, record, kind));
        else if (kind != FieldKind::Text && QStringView(*text).trimmed().isEmpty())
            AppendQuotedField(lines, {});
        else
            AppendQuotedField(lines, *text);
        lines += u',';
    }
    lines.chop(1);
    lines += kRecordEnd;
}

/// Walks a set of entries in batches, reading only the fields that are written.
class Exporter
{
public:
    Exporter(MNDatabase& database, const MNEntrySet& entries, const FieldOrders& orders)
        : mDatabase(database), mEntries(entries), mOrders(orders), mMembers(MembersToRead(mRecord, orders))
    {
    }

    bool IsDone() const { return mNext == kNoEntry; }
    int Taken() const { return mTaken; }

    Status ReadBatch(QString& lines)
    {
        return mDatabase.Look([&] {
            const MNEntrySet& hidden = mDatabase.Catalog().Hidden();
            // Members of the set are counted, not lines: hidden entries use up the batch too, so
            // it may yield no line at all.
            for (const int end = mTaken + kEntriesPerBatch; !IsDone() && mTaken < end;) {
                const EntryId first = mNext;
                const EntryId last = TakeRun(end);
                EntryTable(mDatabase.GetStore()).Scan(first, last, mRecord, mMembers, [&] {
                    // A run spans ids that are not in the set, so membership is tested again. The
                    // type is tested before it picks an order.
                    if (mEntries.Contains(mRecord.id) && !hidden.Contains(mRecord.id) && IsAsciiType(mRecord.type))
                        AppendLine(lines, mDatabase, mRecord, mOrders[mRecord.type]);
                });
            }
            return Status::Ok;
        });
    }

private:
    static bool IsAsciiType(EntryType type) { return std::ranges::count(kAsciiTypes, type) > 0; }

    /// Takes entries for as long as they lie close together, and answers the last.
    EntryId TakeRun(int takenAtMost)
    {
        // Given the ids 10, 12, 20 and 29, the run is 10 to 20: steps of 2 and 8 are within
        // kWidestGap, the step of 9 is not, and 29 begins the next run. The end of the set is
        // tested before the distance, as kNoEntry is no entry to measure to. Call this only while
        // IsDone is false.
        EntryId last = kNoEntry;
        do {
            last = mNext;
            mNext = mEntries.Next(last);
        } while (++mTaken < takenAtMost && !IsDone() && mNext - last <= kWidestGap);
        return last;
    }

    MNDatabase& mDatabase;
    const MNEntrySet& mEntries;
    const FieldOrders& mOrders;
    // Must be declared before mMembers, whose initializer takes addresses inside it. For the same
    // reason a copied Exporter would still point into the old record.
    EntryRecord mRecord;
    std::vector<const void*> mMembers;
    EntryId mNext = mEntries.Next();
    int mTaken = 0;
};

} // namespace

QByteArray RvdbExportEntry(const MNDatabase& database, const EntryRecord& record, const FieldOrder& order)
{
    QString line;
    AppendLine(line, database, record, order);
    return line.toUtf8();
}

Status RvdbExportAscii(QIODevice& file, MNDatabase& database, const MNEntrySet& entries, const FieldOrders& orders,
                       RVTaskFeedbackProtocol& feedback)
{
    // The columns of a type that is not among the entries need not be read.
    FieldOrders needed;
    const Status looked = database.Look([&] {
        for (const EntryType type : kAsciiTypes) {
            if (entries.CountIn(database.Catalog().OfKind(KindOf(type))) > 0)
                needed[type] = orders[type];
        }
        return Status::Ok;
    });
    if (Failed(looked))
        return looked;

    QString lines;
    for (Exporter exporter(database, entries, needed); !exporter.IsDone(); lines.resize(0)) {
        if (const Status status = exporter.ReadBatch(lines); Failed(status))
            return status;
        const QByteArray bytes = lines.toUtf8();
        // A short write need not set errno. Without a value put here first, an older one, even 0,
        // could be reported.
        errno = EIO;
        if (file.write(bytes) != bytes.size())
            return StatusFromErrno(errno);
        // A failure here stops the export between batches, so what was written ends with a whole
        // line.
        if (const Status status = feedback.ReportProgress(exporter.Taken(), entries.Count()); Failed(status))
            return status;
    }
    return Status::Ok;
}
