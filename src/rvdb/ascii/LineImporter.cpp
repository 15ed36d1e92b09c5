/*
 * Turns the fields of one line into an entry record, or into a refusal with its reason. Read
 * settles the type, copies the blank record of that type, passes the filled fields through
 * SetField in column order and sets the categories last. Remarks gather in mRemarks on the way,
 * and the next Read clears them, so a caller must fetch them in between. The finished record is
 * only returned, but category names may be added to the database.
 */
#include "rvdb/ascii/LineImporter.h"

#include "res/Strings.h"
#include "res/ids/Ascii.h"
#include "rvdb/Database.h"
#include "rvdb/ascii/AsciiValues.h"
#include "rvdb/ascii/RecordFields.h"
#include "rvos/Text.h"

#include <algorithm>

namespace {

constexpr int kMaxQuoted = 60;

/// A value as the log shows it.
QString Excerpt(const QString& text)
{
    // Cut first, then simplified, which turns line breaks and runs of spaces into single spaces,
    // so that a value stays on one line of the log.
    return RvosCopyField(text, kMaxQuoted).simplified();
}

// Calls `store` only if the text could be read. The false that it returns otherwise makes Read
// refuse the line.
template <class Value>
bool Take(const std::optional<Value>& reading, const auto& store)
{
    if (reading)
        store(*reading);
    return reading.has_value();
}

} // namespace

qsizetype ImportLayout::Columns() const
{
    if (type)
        return static_cast<qsizetype>(orders[*type].size());
    // Lines of a mixed file may be of either type, so the longer order counts.
    std::size_t most = 0;
    for (const EntryType each : kAsciiTypes)
        most = std::max(most, orders[each].size());
    return static_cast<qsizetype>(most);
}

LineImporter::LineImporter(MNDatabase& database, ImportLayout layout, RVFieldNamer namer)
    : mDatabase(database),
      mLayout(std::move(layout)),
      mNamer(std::move(namer)),
      mNewAddress(database.NewRecord(EntryType::Address)),
      mNewCall(database.NewRecord(EntryType::PhoneCall))
{
    // Cleared so that the check in Read accepts only a date that came from the line itself.
    mNewCall.date = {};
}

std::optional<EntryRecord> LineImporter::Read(const QStringList& fields)
{
    mRemarks.clear();
    const std::optional<EntryType> type = mLayout.type ? mLayout.type : TypeOf(fields);
    if (!type)
        return Refuse(LoadString(Str::LineHasNoType));

    // A value past the last column most likely means that a comma has shifted the ones before it.
    const FieldOrder& order = mLayout.orders[*type];
    // With 9 columns and 11 fields, the last two fields must be empty. With 7 fields, the last two
    // columns count as empty.
    const qsizetype columns = std::min(fields.size(), static_cast<qsizetype>(order.size()));
    if (!std::all_of(fields.begin() + columns, fields.end(), std::mem_fn(&QString::isEmpty)))
        return Refuse(FormatString(Str::LineHasExtraFields, fields.size(), order.size()));

    std::optional<EntryRecord> record = *type == EntryType::PhoneCall ? mNewCall : mNewAddress;
    for (qsizetype column = 0; column < columns; ++column) {
        // An empty field leaves what the blank record has.
        if (!fields[column].isEmpty() && !SetField(*record, order[column], fields[column]))
            return Refuse(FormatString(Str::ValueNotUnderstood, mNamer(*type, order[column]), Excerpt(fields[column])));
    }
    // Checked after the loop, as the Date column may stand anywhere in the order.
    if (record->IsPhoneCall() && !record->date.HasDate())
        return Refuse(LoadString(Str::CallHasNoDate));

    // Last, so that a bad line adds no category.
    if (const auto category = std::ranges::find(order, FieldKind::Category); category != order.end())
        SetCategories(*record, fields.value(category - order.begin()));
    return record;
}

bool LineImporter::IsHeading(const QStringList& fields) const
{
    qsizetype count = fields.size();
    while (count > 0 && fields[count - 1].isEmpty())
        --count;
    const auto isHeadingOf = [&](EntryType type) {
        const FieldOrder& order = mLayout.orders[type];
        // A line of nothing but empty fields is no heading, though it would pass the loop below.
        if (count == 0 || count > std::ssize(order))
            return false;
        for (qsizetype column = 0; column < count; ++column) {
            if (fields[column].trimmed().compare(mNamer(type, order[column]).trimmed(), Qt::CaseInsensitive) != 0)
                return false;
        }
        return true;
    };
    return mLayout.type ? isHeadingOf(*mLayout.type) : std::ranges::any_of(kAsciiTypes, isHeadingOf);
}

// The two orders may have the Type field in different places. Should both fit, the number of fields decides.
std::optional<EntryType> LineImporter::TypeOf(const QStringList& fields) const
{
    std::optional<EntryType> found;
    for (const EntryType type : kAsciiTypes) {
        const FieldOrder& order = mLayout.orders[type];
        const auto place = std::ranges::find(order, FieldKind::Type);
        // A line too short to reach the Type column gives an empty string here, which fits neither
        // name.
        const bool fits = place != order.end() &&
                          fields.value(place - order.begin()).compare(AsciiTypeName(type), Qt::CaseInsensitive) == 0;
        // The first fit stays unless a later order has exactly as many columns as the line has
        // fields. If both fit and the call order has 9 columns, a line of 9 fields is a call and
        // one of 8 an address.
        if (fits && (!found || std::ssize(order) == fields.size()))
            found = type;
    }
    return found;
}

std::nullopt_t LineImporter::Refuse(const QString& reason)
{
    // Replaces the remarks made so far, since cut values no longer matter in a line that is not
    // taken.
    mRemarks = {reason};
    return std::nullopt;
}

bool LineImporter::SetField(EntryRecord& record, FieldKind kind, const QString& text)
{
    switch (kind) {
    case FieldKind::Date:
        return Take(ReadAsciiDate(text, mDatabase.User().preferences.dayFirst), [&](un_date_time date) {
            // A call without a time takes date and time together. Otherwise only the date changes,
            // so that the time set by an earlier BeginTime column stays; a later one sets the
            // minutes again.
            const bool bringsTime = record.IsPhoneCall() && !record.date.HasTime();
            record.date = bringsTime ? date : record.date.WithDateOf(date);
        });
    case FieldKind::BeginTime:
        return Take(ReadAsciiTime(text), [&](int minutes) { record.date = record.date.WithMinutes(minutes); });
    case FieldKind::AlarmTime:
        return Take(ReadAsciiTime(text), [&](int minutes) { record.alarm = record.alarm.WithMinutes(minutes); });
    case FieldKind::ElapsedTime:
        return Take(ReadAsciiDuration(text), [&](int minutes) { record.call.minutes = minutes; });
    case FieldKind::CallOrExpenseType:
        return Take(ReadAsciiDirection(text), [&](bool incoming) { record.call.incoming = incoming; });
    case FieldKind::Status:
        // An unknown status costs a remark, not the line.
        SetStatus(record, text);
        return true;
    default:
        break;
    }

    if (PhoneRow* phone = PhoneFieldOf(record, kind)) {
        const QString number = Fitted(record.type, kind, text.trimmed(), PhoneRow::kMaxNumber);
        RvdbParsePhoneNumber(*phone, mDatabase.User(), number);
    } else if (const auto field = TextFieldOf(record, kind); field.text) {
        *field.text = Fitted(record.type, kind, text, field.limit);
    }
    // Kinds without a place here, such as Type and Category, are passed over and do not make the
    // line bad.
    return true;
}

void LineImporter::SetStatus(EntryRecord& record, const QString& text)
{
    // If two labels are alike but for case and outer spaces, the first one wins.
    for (int status = 0; status < MNCallStatus::kCount; ++status) {
        if (mDatabase.CallStatus().GetLabel(status).trimmed().compare(text.trimmed(), Qt::CaseInsensitive) == 0) {
            record.call.status = status;
            return;
        }
    }
    // The second value is the label of the status that the record keeps.
    mRemarks += FormatString(Str::StatusUnknown, Excerpt(text), mDatabase.CallStatus().GetLabel(record.call.status));
}

void LineImporter::SetCategories(EntryRecord& record, const QString& text)
{
    // Also reached with an empty text, so a Category column that is empty or past the end of a
    // short line leaves the entry without categories.
    record.categories = {};
    if (text.isEmpty())
        return;
    for (const QString& name : ReadAsciiList(text)) {
        // The name is cut before the search, so that an overlong name finds the category that its
        // cut form added earlier.
        if (const auto category =
                CategoryNamed(Fitted(record.type, FieldKind::Category, name, WhoCatDetails::kMaxName)))
            record.categories.Set(*category);
        else
            mRemarks += FormatString(Str::CategoryNotAdded, Excerpt(name));
    }
}

std::optional<WhoCatId> LineImporter::CategoryNamed(const QString& name)
{
    using enum WhoCatKind;
    RVWhoCatMgr& lists = mDatabase.WhoCat();
    // The order decides between equal names: shared before personal, and single categories before
    // groups.
    for (const WhoCatKind kind : {SharedCatName, PersonalCatName, SharedCatGroup, PersonalCatGroup}) {
        if (const WhoCatItem* item = lists.Find(kind, name))
            return item->id;
    }
    if (!mMayAddCategories)
        return std::nullopt;

    const AddItemResult added = lists.AddItem(PersonalCatName, {.name = name, .description = {}});
    // For a duplicate too, `item` serves as the category to set.
    if (added.status == Status::Ok || added.status == Status::Duplicate)
        return added.item;
    // BadArgument is taken to concern this name alone. After another failure no more names are
    // added for the life of the importer, though existing ones are still found.
    mMayAddCategories = added.status == Status::BadArgument;
    return std::nullopt;
}

// Only the notes have more than one line.
QString LineImporter::Fitted(EntryType type, FieldKind kind, const QString& text, int limit)
{
    QString fitted = text.size() > limit ? RvosCopyField(text, limit) : text;
    if (fitted.size() < text.size())
        mRemarks += FormatString(Str::ValueCut, mNamer(type, kind), Excerpt(text), limit);
    // One character replaces one, so the text stays within the limit.
    if (kind != FieldKind::Text && fitted.contains(u'\n'))
        fitted.replace(u'\n', u' ');
    return fitted;
}
